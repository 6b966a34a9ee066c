/*
 * Answers the game's questions about its device from the host's languages, the system's name and
 * an id kept in storage. build() fills in the device info once, and setInfo() can replace it
 * afterwards. The screen calls go straight to the display, and a crash report left by an earlier
 * run is handed over once.
 */
#include "standins/StandInDevice.h"

#include "base/Text.h"
#include "display/Display.h"
#include "display/Image.h"
#include "display/Texture.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <sstream>

namespace pelmora {

namespace {

constexpr const char* ID_KEY = "uniqueId";

/// The surface counts as the screen of an ordinary phone, whatever the window's size.
constexpr double SCREEN_HEIGHT_IN_INCHES = 4.375;

} // namespace

void StandInDevice::build() {
    KeyValueStore& store = platform().storage->openStore("device");
    // Only a start that finds no id makes one. It must be set before the info is filled in below,
    // which reads it back from the store.
    if (!store.get(ID_KEY).asText()) {
        store.set(ID_KEY, makeId());
        // Between frames: a synced write here would hold up the first launch's start-up picture.
        later([&store] { save(store); });
    }
    utsname system{};
    uname(&system);
    _info = {.uniqueId = *store.get(ID_KEY).asText(),
             .name = "Computer",
             .brand = "Desktop",
             .manufacturer = "Desktop",
             .device = "Computer",
             .model = system.machine,
             .yearClass = "unknown",
             .product = system.machine,
             .osName = system.sysname,
             .osVersion = system.release,
             .osType = "desktop"};
}

std::string StandInDevice::languageCode() const {
    return _languages.empty() ? "en" : firstLetters(_languages.front(), 2);
}

double StandInDevice::screenDensity() const {
    // A surface 1750 pixels high gives 1750 / 4.375 = 400 pixels per inch, so resizing the window
    // changes the density.
    return platform().graphics->surfaceHeight() / SCREEN_HEIGHT_IN_INCHES;
}

std::string StandInDevice::formatCurrency(double amount) const {
    // In every language the test store's form, next to whose prices the amount stands.
    return fmt::format("${:.2f}", amount);
}

void StandInDevice::setKeepAwake(bool isAwake) {
    // The host may leave this function empty, and calling an empty std::function throws.
    if (_keepAwake) {
        _keepAwake(isAwake);
    }
}

void StandInDevice::repairBlackScreen() {
    display().requestRedraw();
}

void StandInDevice::addOverlay(std::shared_ptr<Picture> picture) {
    // At most one overlay is up: the old one goes before its weak pointer is overwritten.
    removeOverlay();
    const auto image = display().overlay().addChild(make<Image>(std::make_shared<Texture>(std::move(picture))));
    image->setWidth(platform().graphics->surfaceWidth());
    image->setHeight(platform().graphics->surfaceHeight());
    _overlay = image;
}

void StandInDevice::removeOverlay() {
    if (const auto image = _overlay.lock()) {
        image->removeFromParent();
    }
}

void StandInDevice::request(AdvertisingId::Handler onAnswer) {
    // House ads track nobody.
    later([onAnswer = std::move(onAnswer)] { onAnswer("", true); });
}

// Reading the report also deletes it, so a second call gives nothing until another crash is
// written.
std::optional<CrashReport> StandInDevice::takePendingReport() {
    Folder& folder = platform().storage->data();
    const auto text = folder.read(CRASH_FILE);
    if (!text) {
        return std::nullopt;
    }
    // The time comes from the file itself, so it has to be read before the file is removed.
    CrashReport crash{.timestamp = folder.modificationTime(CRASH_FILE).value_or(0)};
    std::istringstream lines(*text);
    std::getline(lines, crash.name);
    std::getline(lines, crash.reason);
    // With '\0' as the delimiter this takes all the remaining lines at once, not just the third.
    std::getline(lines, crash.report, '\0');
    folder.remove(CRASH_FILE);
    return crash;
}

} // namespace pelmora
