#pragma once

#include <memory>
#include <string>
#include <string_view>

// Shortcuts to the application's parts. They name their results without including them: include what you use.

namespace pelmora {

class AppData;
class AppLayers;
class Application;
class AssetManager;
class BonusesBank;
class CloudManager;
class GamePlayConfig;
class TextureAtlas;

Application& app();
AppData& appData();
AppLayers& appLayers();
BonusesBank& bonusesBank();
CloudManager& cloudManager();
GamePlayConfig& config();

const std::shared_ptr<TextureAtlas>& commonAtlas();
AssetManager& commonAssets();

/// The pack of the current screen.
AssetManager& assets();

/// The text of a key in the player's language.
std::string getText(std::string_view key, std::string_view innerTxt = {});

} // namespace pelmora
