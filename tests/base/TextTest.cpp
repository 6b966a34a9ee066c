/*
 * Checks text helpers that work by whole letters of UTF-8, percent coding by bytes, and
 * conversions between numbers and text, mostly at their edge cases.
 */
#include "base/Text.h"

#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelmora {
namespace {

TEST(Text, WorksByLetter) {
    EXPECT_EQ(firstLetters("Ґудзик", 3), "Ґуд");
    // ß grows into two letters, and ÷ stays although it sits among the lowercase Latin letters.
    EXPECT_EQ(toUpper("größe, cœur, їжак, ґ, ÷1"), "GRÖSSE, CŒUR, ЇЖАК, Ґ, ÷1");
    EXPECT_EQ(toLower("ÉTÉ Є"), "été є");
    EXPECT_EQ(decodeUtf8("a\xFF\xC3"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(encodeUtf8(decodeUtf8("€😺")), "€😺");
}

TEST(Text, PercentEncodingLeavesNothingThatAnAddressWouldRead) {
    EXPECT_EQ(percentEncode("a/b?c=d&é ~"), "a%2Fb%3Fc%3Dd%26%C3%A9%20~");
    // A plus sign becomes a space, and broken escapes stay as they are.
    EXPECT_EQ(percentDecode("a%2Fb+c%zz%4"), "a/b c%zz%4");
    EXPECT_EQ(percentDecode("%C3%A9"), "é");
}

TEST(Numbers, RealsBecomeWholeNumbersWithoutSurprises) {
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(toInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(parseReal(" 1.5e1 "), 15);
    EXPECT_EQ(parseReal("1,5"), std::nullopt);
    EXPECT_EQ(parseReal("nan"), std::nullopt);
    EXPECT_EQ(formatReal(3), "3");
    EXPECT_EQ(formatReal(0.1), "0.1");
}

} // namespace
} // namespace pelmora
