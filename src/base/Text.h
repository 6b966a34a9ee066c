#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 everywhere. These functions count and cut by letter, never by byte.

namespace pelmora {

/// The letters of a text; a malformed byte reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);

std::size_t letterCount(std::string_view text);
std::string firstLetters(std::string_view text, std::size_t count);

/// Case for Latin and Cyrillic letters, whatever the locale.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

std::string_view trim(std::string_view text);

/// The pieces between separators, empty ones included; an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);

/// Makes any text safe inside a path segment, a query or a form: all but letters, digits and "-._~" become %XX.
std::string percentEncode(std::string_view text);

/// The reverse of `percentEncode`; "+" reads as a blank, as it does in forms.
std::string percentDecode(std::string_view text);

} // namespace pelmora
