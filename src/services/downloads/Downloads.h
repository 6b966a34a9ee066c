#pragma once

#include <string>

namespace pelmora {

struct WebResponse;

/// Why a request brought nothing, for the console.
std::string failureOf(const WebResponse& response);

/// Replaces a file of the application storage in one step. A failure goes to the console and leaves the old file.
bool saveDownload(const std::string& filename, const std::string& bytes);

} // namespace pelmora
