#pragma once

#include "game/app/View.h"

#include <string>

namespace pelmora {

/// A red seal on goods that are worth a look. Set its fields, call `create`, and place its `content`.
class SpecialSaveElementBase : public View {
public:
    void create();

protected:
    virtual void createInnerContent() {}

    /// Throws for a field that has not been set.
    virtual void checkRightContent() const {}
};

/// Marks the pack with the lowest price for a diamond.
class BestPriceElement : public SpecialSaveElementBase {
protected:
    void createInnerContent() override;
};

/// Tells how much an offer saves.
class SavePrecentElement : public SpecialSaveElementBase {
public:
    std::string saveCount = "?"; ///< "70%"

protected:
    void createInnerContent() override;
    void checkRightContent() const override { assertString(saveCount, "?"); }
};

} // namespace pelmora
