#pragma once

#include "animation/library/LibraryKapra.h"
#include "framework/util/Loaded.h"

#include <nlohmann/json_fwd.hpp>

namespace pelmora {

class TextureAtlas;

/// Builds a library, at once, from its description and an atlas that is loaded already. A bad description throws.
namespace LibraryLoaderSeparetly {

/// `mult` turns the description's design pixels into stage units: `DeviceAdapt::multiply()`.
std::shared_ptr<LibraryKapra> loadLibrary(const nlohmann::json& description, Loaded<const TextureAtlas> atlas,
                                          double mult = 1);

/// The same from JSON text, as `AssetManager::getText` gives it.
std::shared_ptr<LibraryKapra> loadLibraryText(std::string_view description, Loaded<const TextureAtlas> atlas,
                                              double mult = 1);

} // namespace LibraryLoaderSeparetly

} // namespace pelmora
