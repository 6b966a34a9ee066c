#pragma once

#include "services/OVMobileUtils.h"

namespace pelmora {

struct Mail;

/// A mail to the maker's support, with a footer that tells them the game and the device.
struct SupportMail {
    OVMobileUtils::EmailData data;
    std::string title;
    std::string reason;
    std::string description;
    std::string footerNote;

    /// Through the device's composer, else as a link, in which case no handler is called.
    void send(Callback onSent = {}, Callback onCancelled = {}, Callback onFailed = {}) const;
    void sendAsLink() const;

    /// Lets the player choose the kind of problem first.
    static void chooseProblemAndSend(const OVMobileUtils::EmailData& data);

    [[nodiscard]] Mail compose() const;
};

} // namespace pelmora
