#pragma once

#include "game/app/startup/PackLoader.h"

namespace pugi {
class xml_document;
}

namespace pelmora {

class Image;

/// Loads what every screen needs, behind the start-up picture: texts, the font, the common art and the gate's.
class CommonLoad : public PackLoader {
public:
    /// The files and folders that it loads.
    [[nodiscard]] static std::vector<std::string> files();

    /// From `loadedEvent` on.
    [[nodiscard]] const pugi::xml_document& localization() const { return *_localization; }

    /// Takes the start-up picture away.
    void remove();

protected:
    void build() override;

private:
    void unpack();
    void registerFont() const;

    std::shared_ptr<Image> _startUpImage;
    std::shared_ptr<pugi::xml_document> _localization;
};

} // namespace pelmora
