#pragma once

#include "game/ui/Dialog.h"

namespace pelmora {

/// Shows the outcome of a save for a second, and blocks nothing. Once it is gone the editor can save again.
class SavedLevelDialog : public Dialog {
public:
    explicit SavedLevelDialog(std::string outcome) : _outcome(std::move(outcome)) {}

    void destroy() override;

protected:
    void build() override;

private:
    const std::string _outcome;
};

} // namespace pelmora
