#pragma once

#include <string>
#include <string_view>

/// The pieces of a file name.
namespace pelmora::Files {

std::string stripPath(std::string_view filename, std::string_view separator = "/");
std::string stripDotSuffix(std::string_view filename);
std::string stripPathAndDotSuffix(std::string_view filename, std::string_view separator = "/");

/// The extension in lower case, without a query; empty when there is none.
std::string getDotSuffix(std::string_view filename);

} // namespace pelmora::Files
