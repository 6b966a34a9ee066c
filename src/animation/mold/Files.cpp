/*
 * Cuts a file name into pieces by searching from its right end, so the last separator or dot
 * decides.
 */
#include "animation/mold/Files.h"

#include "base/Text.h"

namespace pelmora::Files {

std::string stripPath(std::string_view filename, std::string_view separator) {
    const auto last = filename.rfind(separator);
    return std::string(last == std::string_view::npos ? filename : filename.substr(last + separator.size()));
}

std::string stripDotSuffix(std::string_view filename) {
    return std::string(filename.substr(0, filename.rfind('.')));
}

std::string stripPathAndDotSuffix(std::string_view filename, std::string_view separator) {
    // The path goes first, so that a dot in a directory name is not taken for the start of the
    // suffix.
    return stripDotSuffix(stripPath(filename, separator));
}

std::string getDotSuffix(std::string_view filename) {
    const auto dot = filename.rfind('.');
    if (dot == std::string_view::npos) {
        return {};
    }
    const std::string_view suffix = filename.substr(dot + 1);
    // Searching from 1 turns "PNG?v=2" into "png" but leaves a '?' that stands right after the
    // dot.
    return toLower(suffix.substr(0, suffix.find('?', 1)));
}

} // namespace pelmora::Files
