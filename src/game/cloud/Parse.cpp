/*
 * Builds the requests of the Parse REST protocol and sorts each answer into success or failure.
 * The public methods put together an address and parameters and go through Call, which sends them
 * and has problemOf judge the answer. Writes and batches also wrap the success callback in
 * `checked`, so an answer that Call accepts can still end as a failure. The anonymous helpers make
 * paths, queries and error texts.
 */
#include "game/cloud/Parse.h"

#include "base/Text.h"
#include "game/app/GamePlayConfig.h"
#include "game/devtools/diagnostics/MemoryTracker.h"
#include "platform/Platform.h"
#include "platform/Time.h"
#include "services/OVMobileUtils.h"

#include <fmt/format.h>

namespace pelmora {

namespace {

// Used both to request the configuration and to exempt it from the privacy check in Call, which
// compares whole addresses.
constexpr const char* CONFIG_PATH = "config";

/// Says what is wrong with an answer, or nothing.
using Check = std::function<std::optional<std::string>(const Value& answer)>;

std::string urlOf(const std::string& path) {
    return GamePlayConfig::API_URL() + path;
}

/// Dots are encoded too, so that no id reads as "..".
std::string segmentOf(const std::string& name) {
    return replaceAll(percentEncode(name), ".", "%2E");
}

std::string pathOf(const std::string& className, const std::string& objectId = {}) {
    // An empty id gives the address of the class itself: "classes/Player" for Player alone,
    // "classes/Player/a%2Eb" with the id "a.b".
    return "classes/" + segmentOf(className) + (objectId.empty() ? "" : "/" + segmentOf(objectId));
}

std::string queryOf(const Value::Record& variables) {
    std::string query;
    for (const auto& [name, value] : variables) {
        // Texts go in bare and other values as JSON, so a limit of 50 reads "?limit=50". Names and
        // values are encoded, since an "&" inside one would otherwise start a new variable.
        query += fmt::format("{}{}={}", query.empty() ? '?' : '&', percentEncode(name),
                             percentEncode(value.asText().value_or(toJson(value))));
    }
    return query;
}

Value unlessEmpty(const Value::Record& record) {
    // Null makes Call leave the part out, whereas an empty record would travel as "{}".
    return record.empty() ? Value() : Value(record);
}

/// An error is a text, or in a batch a record that holds one. A server that broke down sends a message instead.
std::string describeError(const Value& answer, const std::string& fallback) {
    // The first text found wins, so {"error": {"code": 1, "error": "not found"}} gives "not
    // found".
    for (const Value* text : {&answer["error"], &answer["error"]["error"], &answer["message"]}) {
        if (const auto found = text->asText()) {
            return *found;
        }
    }
    return fallback;
}

std::optional<std::string> problemOf(const WebResponse& response, const std::optional<Value>& answer) {
    // With status 0 the body is not looked at, and the response's own error text is passed on.
    if (response.status == 0) {
        return response.error;
    }
    // An "error" member makes even a successful status a failure. A status 502 with an unreadable
    // body is described as "status 502".
    if (!response.isSuccess() || (answer && !(*answer)["error"].isNull())) {
        return describeError(answer.value_or(Value()), fmt::format("status {}", response.status));
    }
    // Passing this test is what lets Call dereference the answer for onSuccess.
    if (!answer || answer->isNull()) {
        return response.body.empty() ? "the answer is empty" : "the answer is not JSON";
    }
    return std::nullopt;
}

Parse::Success checked(Check check, Parse::Success success, Parse::Failure error) {
    // Call runs either this wrapper or the failure callback, so `error` is told at most once
    // although both hold it.
    return [check = std::move(check), success = std::move(success), error = std::move(error)](const Value& answer) {
        const auto problem = check(answer);
        if (problem && error) {
            error(*problem);
        } else if (!problem && success) {
            success(answer);
        }
    };
}

/// Only the server's own receipt confirms a write: a proxy's or a portal's JSON does not.
Check receipt(const char* member) {
    return [member](const Value& answer) -> std::optional<std::string> {
        if (answer[member].asText().value_or("").empty()) {
            return fmt::format("the answer has no \"{}\"", member);
        }
        return std::nullopt;
    };
}

std::optional<std::string> problemOfBatch(const Value& answer, std::size_t count) {
    const Value::List* entries = answer.asList();
    // Entries answer the requests one for one, so a list of another length cannot be matched to
    // them.
    if (entries == nullptr || entries->size() != count) {
        return "none";
    }
    // An entry passes only with a "success" and without an "error". The first that does not gives
    // the message for the whole batch, though other sub-requests may have been carried out.
    const auto failed = std::ranges::find_if(
        *entries, [](const Value& entry) { return entry["success"].isNull() || !entry["error"].isNull(); });
    return failed == entries->end() ? std::nullopt : std::optional(describeError(*failed, "none"));
}

} // namespace

void Parse::Call(const std::string& url, WebMethod method, const Value& params, const Value& where, Success success,
                 Failure error) {
    auto onAnswer = [success = std::move(success), error = std::move(error)](const WebResponse& response) mutable {
        // What the callbacks hold, such as a sync's turn, is released here and not whenever the web lets go.
        const Success onSuccess = std::exchange(success, {});
        const Failure onError = std::exchange(error, {});
        const auto answer = valueFromJson(response.body);
        const auto problem = problemOf(response, answer);
        if (problem && onError) {
            onError(*problem);
        } else if (!problem && onSuccess) {
            onSuccess(*answer);
        }
    };
    // The refusal is posted, not delivered at once, so that a caller never sees its callback run
    // before Call returns.
    if (!OVMobileUtils::isPPAccepted() && url != urlOf(CONFIG_PATH)) {
        platform().time->post(
            std::bind_front(std::move(onAnswer), WebResponse{.error = "the privacy policy is not accepted"}));
        return;
    }

    WebRequest request{
        method, url, {{"Content-Type", DATA_TYPE}, {"X-Parse-Application-Id", GamePlayConfig::APP_KEY_PRO()}}};
    Value::Record members = params.asRecord() != nullptr ? *params.asRecord() : Value::Record{};
    if (!where.isNull()) {
        // The condition is nested as JSON text, and queryOf then finds a text and does not convert
        // it a second time.
        members["where"] = toJson(where);
    }
    if (method == WebMethod::Get) {
        // A GET carries its members in the address. For other methods an empty body means that
        // neither params nor where was given, as with a DELETE.
        request.url += queryOf(members);
    } else if (!params.isNull() || !where.isNull()) {
        request.body = toJson(members);
    }
    // Once this method returns, only the answer's handler holds the token, so the tracked object
    // lives as long as that handler does.
    const auto token = std::make_shared<Tracked>();
    MemoryTracker::track(*token, "pelmora::WebRequest");
    platform().web->send(std::move(request), [token, onAnswer = std::move(onAnswer)](
                                                 const WebResponse& response) mutable { onAnswer(response); });
}

void Parse::RequestConfig(Success success, Failure error) {
    Call(urlOf(CONFIG_PATH), WebMethod::Get, {}, {}, std::move(success), std::move(error));
}

void Parse::Get(const std::string& className, const Value::Record& params, const Value::Record& where, Success success,
                Failure error) {
    Call(urlOf(pathOf(className)), WebMethod::Get, params, unlessEmpty(where), std::move(success), std::move(error));
}

void Parse::Post(const std::string& className, const Value::Record& params, Success success, Failure error) {
    // `error` is copied into the wrapper here, before the next line moves it away.
    Success onAnswer = checked(receipt("objectId"), std::move(success), error);
    Call(urlOf(pathOf(className)), WebMethod::Post, params, {}, std::move(onAnswer), std::move(error));
}

void Parse::Put(const std::string& className, const std::string& objectId, const Value::Record& params, Success success,
                Failure error) {
    Success onAnswer = checked(receipt("updatedAt"), std::move(success), error);
    Call(urlOf(pathOf(className, objectId)), WebMethod::Put, params, {}, std::move(onAnswer), std::move(error));
}

void Parse::Delete(const std::string& className, const std::string& objectId, Success success, Failure error) {
    Call(urlOf(pathOf(className, objectId)), WebMethod::Delete, {}, {}, std::move(success), std::move(error));
}

void Parse::Code(const std::string& functionName, const Value::Record& params, Success success, Failure error) {
    // Goes out without a body when there are no parameters.
    Call(urlOf("functions/" + segmentOf(functionName)), WebMethod::Post, unlessEmpty(params), {}, std::move(success),
         std::move(error));
}

void Parse::Batch(const Value::List& requests, Success success, Failure error) {
    // The answer is held against the number of requests sent.
    const Check check = [count = requests.size()](const Value& answer) { return problemOfBatch(answer, count); };
    Success onAnswer = checked(check, std::move(success), error);
    Call(urlOf("batch"), WebMethod::Post, Value::Record{{"requests", requests}}, {}, std::move(onAnswer),
         std::move(error));
}

Value Parse::subRequest(WebMethod method, const std::string& className, const std::string& objectId,
                        Value::Record body) {
    // A sub-request names its path from PARSE_PATH and not the full address that urlOf makes.
    Value::Record request{{"path", GamePlayConfig::PARSE_PATH + pathOf(className, objectId)}};
    if (method == WebMethod::Delete) {
        request["method"] = "DELETE";
    } else {
        // Any method other than PUT and DELETE is written as a POST, so a batch cannot hold a GET.
        request["method"] = method == WebMethod::Put ? "PUT" : "POST";
        request["body"] = std::move(body);
    }
    return request;
}

Value Parse::pointer(const std::string& className, const std::string& objectId) {
    return Value::Record{{"__type", "Pointer"}, {"className", className}, {"objectId", objectId}};
}

Value Parse::date(const std::string& iso) {
    return Value::Record{{"__type", "Date"}, {"iso", iso}};
}

// The server adds the amount to the stored value, so two devices that count at once do not
// overwrite each other.
Value Parse::increment(int amount) {
    return Value::Record{{"__op", "Increment"}, {"amount", amount}};
}

} // namespace pelmora
