#pragma once

namespace pelmora {

/// The banner that tells which attempt at an event level this is.
class ChestEventTipDialog {
public:
    static void show() {} // TODO
};

} // namespace pelmora
