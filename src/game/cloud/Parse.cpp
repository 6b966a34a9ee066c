#include "game/cloud/Parse.h"

#include "game/app/GamePlayConfig.h"
#include "platform/Platform.h"
#include "platform/Web.h"

namespace pelmora {

namespace {

// TODO: the whole client.
void call(WebMethod method, const std::string& path, std::string body, Parse::Success success, Parse::Failure error) {
    WebRequest request{
        method,
        GamePlayConfig::API_URL() + path,
        {{"Content-Type", "application/json"}, {"X-Parse-Application-Id", GamePlayConfig::APP_KEY_PRO()}},
        std::move(body)};
    platform().web->send(std::move(request), [=](const WebResponse& response) {
        const auto answer = response.isSuccess() ? valueFromJson(response.body) : std::nullopt;
        if (answer && success) {
            success(*answer);
        } else if (!answer && error) {
            error(response.error);
        }
    });
}

} // namespace

void Parse::RequestConfig(Success success, Failure error) {
    call(WebMethod::Get, "config", "", std::move(success), std::move(error));
}

void Parse::Post(const std::string& className, const Value::Record& params, Success success, Failure error) {
    call(WebMethod::Post, "classes/" + className, toJson(params), std::move(success), std::move(error));
}

void Parse::Code(const std::string& functionName, const Value::Record& params, Success success, Failure error) {
    call(WebMethod::Post, "functions/" + functionName, toJson(params), std::move(success), std::move(error));
}

} // namespace pelmora
