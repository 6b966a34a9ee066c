/*
 * Builds two small views for the level map: a pair of buttons whose shared origin is the bottom
 * edge of the safe area, and a single icon that starts the social login.
 */
#include "game/screens/map/LevelPackButtons.h"

#include "game/dialogs/settings/SettingsDialog.h"
#include "game/screens/MainMenu.h"
#include "game/ui/SocialLogin.h"
#include "game/ui/StageEdges.h"
#include "game/ui/buttons/AnimatedButton.h"

namespace pelmora {

void LevelPackButtons::build() {
    View::build();
    createContent(_target.lock());
    // The lift counts upward from the content's origin, so 244 places a button 244 design units
    // above the safe bottom edge.
    const auto addButton = [this](const char* icon, double lift, ButtonHandler handler) {
        addAnchored(*content, ButtonUtil::createButton("btn_redBg", icon, {}, std::move(handler)), {46, -lift},
                    HAlign::Left, VAlign::Bottom);
    };
    addButton("settingsIcon", 244, [] {
        playClick();
        app().currentScreen()->openDialog<SettingsDialog>();
    });
    addButton("menuSign", 38, [] {
        playClick();
        app().changeScreen<MainMenu>();
    });
    // Gives the content its first y; without it the lifts would be measured from the target's own
    // origin.
    updateOnBuy();
}

void LevelPackButtons::updateOnBuy() {
    content->setY(adaptSize(safeBottom()));
}

void FacebookConnectIcon::build() {
    View::build();
    createContent();
    const auto picture = makeImage("icon_social_connect", app().levelPackAtlas);
    picture->setTouchable(true);
    content->addChild(make<DisplayContainerButton>(picture, Point{}, [] {
        playClick();
        startSocialLogin("levelMap");
    }));
}

} // namespace pelmora
