#pragma once

#include "game/app/View.h"

// The three things that the dialog of a won event level shows. Each is drawn around its origin.

namespace pelmora {

/// A view whose content moves on the global clock for as long as it lives.
class VictoryElement : public View {
public:
    void destroy() override;

protected:
    void build() override;
};

/// The congratulation, which pops up and keeps pulsing.
class WinAnimationElement : public VictoryElement {
protected:
    void build() override;

private:
    void pulse();
};

/// The line that asks for a tap, fading up and down.
class TapToContinueElement : public VictoryElement {
protected:
    void build() override;

private:
    void blink();
};

/// The large key before its rays.
class KeyAnimationElement : public VictoryElement {
public:
    /// Fades out, and then destroys itself.
    void startHideKey();

protected:
    void build() override;
};

} // namespace pelmora
