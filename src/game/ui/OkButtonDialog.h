#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// A message with one button.
class OkButtonDialog : public Dialog {
public:
    OkButtonDialog(const std::string& /*title*/, const std::string& /*text*/) {} // TODO
};

} // namespace pelmora
