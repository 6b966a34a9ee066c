/*
 * Handles UTF-8 text by decoding it to code points, working on those and encoding the result.
 * Counting, cutting and case changes go through `decodeUtf8`, so malformed input comes back from
 * them with replacement characters. Trimming, splitting and percent coding work on the bytes
 * directly.
 */
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace pelmora {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Capitals from `first` to `last`, every `stride`th code, whose small letters lie `offset` further on.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t stride;
    char32_t offset;

    [[nodiscard]] bool holds(char32_t capital) const {
        // With stride 2, capitals and small letters alternate, so only codes at an even distance
        // from `first` are capitals.
        return capital >= first && capital <= last && (capital - first) % stride == 0;
    }
};

// The gaps are deliberate to the result: the multiplication sign between Ö and Ø is no letter, and
// İ, whose neighbour is not its small form, stays as it is in both directions.
constexpr std::array<CaseRange, 11> CASE_RANGES{{{U'A', U'Z', 1, 32},
                                                 {U'À', U'Ö', 1, 32},
                                                 {U'Ø', U'Þ', 1, 32},
                                                 {U'Ā', U'Į', 2, 1},
                                                 {U'Ĳ', U'Ķ', 2, 1},
                                                 {U'Ĺ', U'Ň', 2, 1},
                                                 {U'Ŋ', U'Ŷ', 2, 1},
                                                 {U'Ź', U'Ž', 2, 1},
                                                 {U'Ѐ', U'Џ', 1, 80},
                                                 {U'А', U'Я', 1, 32},
                                                 {U'Ґ', U'Ґ', 1, 1}}};

/// Takes one letter off the front of a text that is not empty.
char32_t takeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // These bytes cannot start a letter: continuation bytes, leads of overlong two-byte forms, and
    // leads beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return REPLACEMENT;
    }
    const unsigned trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the payload of the lead byte: 5, 4 or 3 bits for 1, 2 or 3 trailing bytes.
    // "é" is C3 A9: C3 leaves 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t letter = lead & (0x3FU >> trailing);
    for (unsigned i = 0; i < trailing; ++i) {
        if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0U) != 0x80) {
            // The byte that broke the sequence stays in the text and is read as the start of the
            // next letter.
            return REPLACEMENT;
        }
        letter = letter << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 4> SMALLEST{0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = letter >= 0xD800 && letter <= 0xDFFF;
    // Rejects a letter spelled with more bytes than it needs, such as E0 80 80 for 0, as well as
    // surrogates, which UTF-8 does not allow.
    return letter < SMALLEST[trailing] || letter > 0x10FFFF || isSurrogate ? REPLACEMENT : letter;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        letters += takeLetter(text);
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    constexpr std::array<unsigned, 4> LEADS{0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t letter : letters) {
        unsigned trailing = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
        // U+20AC has two trailing bytes: the lead is E0 | 2 = E2, and the loop adds 82 and AC,
        // highest bits first.
        text += static_cast<char>(LEADS[trailing] | letter >> (6 * trailing));
        while (trailing-- > 0) {
            text += static_cast<char>(0x80U | (letter >> (6 * trailing) & 0x3FU));
        }
    }
    return text;
}

std::size_t letterCount(std::string_view text) {
    return decodeUtf8(text).size();
}

std::string firstLetters(std::string_view text, std::size_t count) {
    // A count beyond the end gives the whole text.
    return encodeUtf8(decodeUtf8(text).substr(0, count));
}

std::string toUpper(std::string_view text) {
    // "ß" becomes two letters, so it is replaced before the loop, which maps one to one. The
    // result can have more letters than the text.
    auto letters = decodeUtf8(replaceAll(text, "ß", "SS"));
    for (char32_t& letter : letters) {
        const auto* range =
            std::ranges::find_if(CASE_RANGES, [&](const auto& r) { return r.holds(letter - r.offset); });
        letter -= range == CASE_RANGES.end() ? 0 : range->offset;
    }
    return encodeUtf8(letters);
}

std::string toLower(std::string_view text) {
    auto letters = decodeUtf8(text);
    for (char32_t& letter : letters) {
        const auto* range = std::ranges::find_if(CASE_RANGES, [&](const auto& r) { return r.holds(letter); });
        letter += range == CASE_RANGES.end() ? 0 : range->offset;
    }
    return encodeUtf8(letters);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    // The result is a view into the caller's text and lives no longer than that.
    return first == std::string_view::npos ? text.substr(0, 0)
                                           : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at once every time and never shorten the text, so the text
    // stays one piece.
    while (!separator.empty()) {
        const auto at = text.find(separator);
        if (at == std::string_view::npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    // Replacements are not searched again, and an empty `part` leaves the text unchanged.
    return fmt::format("{}", fmt::join(split(text, part), replacement));
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Works byte by byte, so "é" becomes "%C3%A9".
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             std::string_view("-._~").find(c) != std::string_view::npos;
        encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must be there and be hexadecimal; otherwise the percent sign is kept, as in
        // "100%" or "%4G".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

} // namespace pelmora
