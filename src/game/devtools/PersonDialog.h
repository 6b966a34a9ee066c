#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Asks which developer is at work.
class PersonDialog : public Dialog {}; // TODO

} // namespace pelmora
