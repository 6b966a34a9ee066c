#pragma once

#include "base/Object.h"
#include "platform/native/NativeServices.h"

#include <functional>
#include <string>
#include <vector>

namespace pelmora {

class AttributionRecorder;
class HouseAds;
class NotificationRecorder;
class Sheets;
class Sprite;
class StandInDevice;
class StandInLinks;
class TestAccount;
class TestStore;

/// All that takes the place of a phone's services, and its drawing in the display's overlay. A host makes it after the
/// display and frees it before; meanwhile it is `platform().native`.
class StandIns : public Object {
public:
    /// What only the host knows or can do. The functions may be empty.
    struct Host {
        std::vector<std::string> languages = {"en"};
        std::function<bool(const std::string& url)> openUrl; ///< Web and mail addresses; gives whether it worked.
        std::function<void(bool isAwake)> keepAwake;
    };

    explicit StandIns(Host host) : _host(std::move(host)) {}
    ~StandIns() override;

    /// For the host, before it tells the game of a key: an open sheet takes every key, and "back" may dismiss it.
    bool takeKey(const std::string& key);

    [[nodiscard]] Sheets& sheets() const { return *_sheets; }
    [[nodiscard]] StandInDevice& device() const { return *_device; }
    [[nodiscard]] StandInLinks& links() const { return *_links; }
    [[nodiscard]] HouseAds& ads() const { return *_ads; }
    [[nodiscard]] TestStore& store() const { return *_store; }
    [[nodiscard]] AttributionRecorder& attribution() const { return *_attribution; }
    [[nodiscard]] NotificationRecorder& notifications() const { return *_notifications; }
    [[nodiscard]] TestAccount& social() const { return *_social; }

protected:
    void build() override;

private:
    void drawSheet();
    void drawBanner();

    const Host _host;
    NativeServices _native;
    std::shared_ptr<Sheets> _sheets;
    std::shared_ptr<StandInDevice> _device;
    std::shared_ptr<StandInLinks> _links;
    std::shared_ptr<HouseAds> _ads;
    std::shared_ptr<TestStore> _store;
    std::shared_ptr<AttributionRecorder> _attribution;
    std::shared_ptr<NotificationRecorder> _notifications;
    std::shared_ptr<TestAccount> _social;

    // The overlay owns these.
    std::weak_ptr<Sprite> _sheetView;
    std::weak_ptr<Sprite> _bannerView;
};

} // namespace pelmora
