#pragma once

#include "platform/Value.h"

#include <functional>

namespace pelmora {

/// The REST client of the cloud database.
class Parse {
public:
    using Success = std::function<void(const Value& answer)>;
    using Failure = std::function<void(const std::string& error)>;

    static void RequestConfig(Success success, Failure error = {});
    static void Post(const std::string& className, const Value::Record& params = {}, Success success = {},
                     Failure error = {});
    static void Code(const std::string& functionName, const Value::Record& params = {}, Success success = {},
                     Failure error = {});
};

} // namespace pelmora
