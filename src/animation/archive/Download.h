#pragma once

#include "animation/executor/Executor.h"
#include "platform/Platform.h"
#include "platform/Web.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pelmora {

/// Fetches an address for a task: exactly one of the two functions is called, later.
inline void downloadBytes(const std::string& url, std::function<void(const std::string&)> onBytes,
                          Executor::Failure onFailure) {
    platform().web->send(
        {.url = url}, [url, onBytes = std::move(onBytes), onFailure = std::move(onFailure)](const WebResponse& answer) {
            if (answer.isSuccess()) {
                onBytes(answer.body);
            } else {
                const std::string cause = answer.status == 0 ? answer.error : fmt::format("status {}", answer.status);
                onFailure(std::make_exception_ptr(std::runtime_error(fmt::format("Cannot load {}: {}", url, cause))));
            }
        });
}

} // namespace pelmora
