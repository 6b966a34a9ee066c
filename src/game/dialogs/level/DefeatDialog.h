#pragma once

#include "game/dialogs/level/ResultDialog.h"

namespace pelmora {

/// Records a lost level, shows which goals were missed, and leads on to the map or a retry.
class DefeatDialog : public ResultDialog {
protected:
    void build() override;
    [[nodiscard]] double getPhoneScale() const override { return 1.2; }
    void goToMap() override;
    void onRemove() override;

private:
    void createTasks();
    void onRetry();
};

} // namespace pelmora
