#pragma once

#include "platform/Value.h"
#include "platform/Web.h"

#include <functional>

namespace pelmora {

/// The REST client of the cloud database. It keeps no state, queues nothing and retries nothing.
///
/// One of the two callbacks is called, later; either may be empty. An error status, a body that is not JSON and a body
/// with an "error" are failures. Until the privacy policy is accepted, so is every request but the configuration's.
class Parse {
public:
    using Success = std::function<void(const Value& answer)>;
    using Failure = std::function<void(const std::string& error)>;

    static constexpr const char* DATA_TYPE = "application/json";

    Parse() = delete;

    /// `params` and `where` travel as query variables with a GET, and as the body otherwise. Null sends nothing.
    static void Call(const std::string& url, WebMethod method, const Value& params = {}, const Value& where = {},
                     Success success = {}, Failure error = {});

    static void RequestConfig(Success success, Failure error = {});
    static void Get(const std::string& className, const Value::Record& params = {}, const Value::Record& where = {},
                    Success success = {}, Failure error = {});
    static void Post(const std::string& className, const Value::Record& params = {}, Success success = {},
                     Failure error = {});
    static void Put(const std::string& className, const std::string& objectId, const Value::Record& params = {},
                    Success success = {}, Failure error = {});
    static void Delete(const std::string& className, const std::string& objectId, Success success = {},
                       Failure error = {});
    static void Code(const std::string& functionName, const Value::Record& params = {}, Success success = {},
                     Failure error = {});

    /// Succeeds only when every sub-request did.
    static void Batch(const Value::List& requests, Success success = {}, Failure error = {});

    /// One entry of a batch. A POST has no object id, and a DELETE no body.
    static Value subRequest(WebMethod method, const std::string& className, const std::string& objectId,
                            Value::Record body = {});

    // The protocol's special values.
    static Value pointer(const std::string& className, const std::string& objectId);
    static Value date(const std::string& iso);
    static Value increment(int amount);
};

} // namespace pelmora
