/*
 * Words a failed web response for the console and writes downloaded bytes to the application
 * storage, where a failed write is traced and reported to the caller.
 */
#include "services/downloads/Downloads.h"

#include "base/Diagnostics.h"
#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/Web.h"

namespace pelmora {

std::string failureOf(const WebResponse& response) {
    // A status of 404 gives "status 404", while 0 falls back on the response's own error text.
    return response.status == 0 ? response.error : "status " + std::to_string(response.status);
}

bool saveDownload(const std::string& filename, const std::string& bytes) {
    const bool isSaved = platform().storage->data().write(filename, bytes);
    if (!isSaved) {
        trace("Could not save cache for " + filename + " with error: it cannot be written");
    }
    return isSaved;
}

} // namespace pelmora
