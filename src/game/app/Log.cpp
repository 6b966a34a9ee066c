/*
 * Gathers the developer log in one growing string and turns type information into readable class
 * names. Text enters through dev, which appends only in developer mode, so the dumps of player and
 * privacy data can call it without a check of their own. The two clearing methods work in either
 * mode.
 */
#include "game/app/Log.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/app/Config.h"
#include "game/app/Main.h"
#include "platform/Dates.h"
#include "platform/Platform.h"
#include "platform/Time.h"
#include "platform/native/Device.h"
#include "platform/native/NativeServices.h"
#include "services/OVMobileUtils.h"

#include <cxxabi.h>

namespace pelmora {

bool Log::isGameOnDevPC() {
    return Config::DEV_MODE;
}

void Log::dev(std::string_view message, bool newLine) {
    if (isGameOnDevPC()) {
        traceMessages += fmt::format("{}{}", newLine ? "\n" : "", message);
    }
}

void Log::build(std::string_view message) {
    dev(message);
}

void Log::timePassed(std::string_view message, std::string_view className) {
    // The mode is tested here as well as in dev, so that outside developer mode neither the clock
    // is read nor the text formatted.
    if (isGameOnDevPC()) {
        dev(fmt::format("{} ms {} {}", platform().time->elapsed(), className, message));
    }
}

void Log::showDevDialog(std::string_view message) {
    if (!message.empty()) {
        dev(fmt::format("• {}", message));
    }
}

void Log::logPrivacySettings() {
    dev(fmt::format("checked GDPR = {}", appData().PRIVACY_wasCheckedForGDPRRegion));
    dev(fmt::format("inside GDPR = {}", appData().PRIVACY_isUserInsideGDPRRegion));
    dev(fmt::format("ADs consent asked = {}", OVMobileUtils::isConsentAsked()));
}

void Log::logPlayerData() {
    const Device& device = *platform().native->device;
    dev("• • L O G G I N G • • •");
    dev("application = " + Main::CONFIG().googleid);
    dev("runtime = " + device.runtimeVersion());
    dev("build date = " + formatIsoLocal(app().buildDate));
    dev("player id = " + appData().playerId);
    dev("device id = " + appData().deviceId);
    dev("social id = " + appData().facebookUserId);
    logPrivacySettings();
    if (const auto info = device.info()) {
        dev(fmt::format("device = {}, {}, {}, {}, {}, {}, {}", info->name, info->brand, info->manufacturer,
                        info->device, info->model, info->yearClass, info->product));
        dev(fmt::format("system = {}, {}, {}", info->osName, info->osVersion, info->osType));
    }
    showDevDialog();
}

void Log::clearDevLogsFirstLine() {
    // Since dev puts the break before a message, the last line has none after it. So "A\nB"
    // becomes "B", and a further call leaves "B" alone.
    if (const auto end = traceMessages.find('\n'); end != std::string::npos) {
        traceMessages.erase(0, end + 1);
    }
}

void Log::clearDevLogs() {
    traceMessages = DEFAULT_DEV_LOG_TEXT;
}

std::string classNameOf(const std::type_info& type) {
    // __cxa_demangle allocates its result with malloc, which is why the deleter is free. It gives
    // null when it cannot decode the name, and then the raw type name is returned. The returned
    // string is built before the buffer is freed.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace pelmora
