#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Shows the level server's answer to a save.
class SavedLevelDialog : public Dialog {
public:
    explicit SavedLevelDialog(const std::string& /*answer*/) {} // TODO
};

} // namespace pelmora
