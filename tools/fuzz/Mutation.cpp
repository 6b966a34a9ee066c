/*
 * Changes a text input at random places: numbers and JSON values are swapped for odd ones, and now
 * and then a single byte is overwritten. mutated() looks for the spans anew before each change,
 * because a replacement of another length shifts all that follows it. Every choice comes from one
 * generator, so the same input and seed give the same result.
 */
#include "fuzz/Mutation.h"

#include <array>
#include <cctype>
#include <random>
#include <string_view>
#include <vector>

namespace pelmora {

namespace {

// Kept as text, so that values which fit no integer type can be put in as well. 2147483647 is the
// largest signed 32-bit number, and 4294967296 is one more than 32 bits can hold.
constexpr std::array ODD_NUMBERS{"0",
                                 "-1",
                                 "1",
                                 "2",
                                 "7",
                                 "8",
                                 "15",
                                 "16",
                                 "99",
                                 "2399",
                                 "2400",
                                 "2401",
                                 "0.5",
                                 "1e-300",
                                 "1e300",
                                 "-1e300",
                                 "1000000",
                                 "2147483647",
                                 "-2147483648",
                                 "4294967296",
                                 "9223372036854775807",
                                 "-9223372036854775808"};
// Pieces of raw JSON, put in as they stand, so the strings bring their own quotes and their
// escapes stay escapes.
constexpr std::array ODD_VALUES{"null",
                                "true",
                                "false",
                                "[]",
                                "{}",
                                "[null]",
                                "[[]]",
                                "[{}]",
                                "-1",
                                R"("")",
                                R"("x")",
                                R"("nan")",
                                R"("../%00{}")",
                                R"("\u0000\ud83d\ude00")",
                                R"("9999-12-31T23:59:59Z")",
                                R"({"$date":1e18})"};
constexpr std::size_t FEW_CHANGES = 6;
constexpr std::size_t BYTES_FOR_A_CHANGE = 50;

struct Span {
    std::size_t start;
    std::size_t length;
};

/// The runs of digits, each with its sign and fraction.
std::vector<Span> numbersIn(std::string_view text) {
    std::vector<Span> spans;
    for (std::size_t end = 0, start = 0; (start = text.find_first_of("0123456789", end)) != std::string_view::npos;) {
        // A run that reaches the end of the text gives npos, which min turns into the text's size.
        end = std::min(text.find_first_not_of("0123456789.", start), text.size());
        // Digits inside a name are no number.
        if (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1])) != 0) {
            // The end already lies behind this run, so the search still moves forward.
            continue;
        }
        // Takes in a minus sign right before the digits: in "a=-12.5" the run starts at 3 and ends
        // at 7, and the span becomes start 2, length 5.
        start -= start > 0 && text[start - 1] == '-' ? 1 : 0;
        spans.push_back({start, end - start});
    }
    return spans;
}

/// What follows each key of a JSON text, nested values included.
std::vector<Span> valuesIn(std::string_view text) {
    std::vector<Span> spans;
    for (std::size_t start = 0; (start = text.find("\":", start)) != std::string_view::npos;) {
        // The next search goes on from the start of this value, not from its end, and so finds the
        // keys nested in it. Spans may therefore overlap, which does no harm as only one of them
        // is used before they are looked for again.
        start += 2;
        std::size_t end = start;
        for (int depth = 0; end < text.size(); ++end) {
            const char letter = text[end];
            depth += letter == '[' || letter == '{' ? 1 : letter == ']' || letter == '}' ? -1 : 0;
            // In {"a":[1,2],"b":3} the comma inside the list is at depth 1 and is passed over, so
            // the first value is [1,2]. The second, 3, ends at the closing brace, which takes the
            // depth to -1.
            if (depth < 0 || (depth == 0 && letter == ',')) {
                break;
            }
        }
        spans.push_back({start, end - start});
    }
    return spans;
}

} // namespace

std::string mutated(std::string input, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    // The remainder needs a list that is not empty, which is why replaceOne() checks the spans
    // first.
    const auto anyOf = [&](const auto& list) { return list[random() % list.size()]; };
    const auto replaceOne = [&](const std::vector<Span>& spans, const char* value) {
        if (!spans.empty()) {
            const Span span = anyOf(spans);
            input.replace(span.start, span.length, value);
        }
    };
    // A start of the whole game is dear, so a long input often gets many changes at once.
    const std::size_t mostChanges = FEW_CHANGES + (random() % 2 == 0 ? input.size() / BYTES_FOR_A_CHANGE : 0);
    // For an input of 500 bytes the limit is 6 or, half of the time, 6 + 10 = 16, and between 1
    // and that many changes are tried.
    for (std::size_t changes = 1 + random() % mostChanges; changes > 0; --changes) {
        // One change in five goes to a JSON value, the others to a number. If the text has no such
        // span, that change is spent without effect.
        if (random() % 5 == 0) {
            replaceOne(valuesIn(input), anyOf(ODD_VALUES));
        } else {
            replaceOne(numbersIn(input), anyOf(ODD_NUMBERS));
        }
    }
    // One time in eight a byte is overwritten, which can break the syntax itself; the length stays
    // the same. The check for empty input comes first, as the remainder below would divide by
    // zero.
    if (!input.empty() && random() % 8 == 0) {
        const std::size_t place = random() % input.size();
        input[place] = static_cast<char>(random());
    }
    return input;
}

} // namespace pelmora
