#pragma once

#include "game/app/FriendData.h"
#include "game/ui/Dialog.h"

namespace pelmora {

/// Shows the diamonds, credited already, for invited friends who have joined. It shows half a second after it is
/// opened.
class InviteRewardDialog : public Dialog {
public:
    explicit InviteRewardDialog(std::vector<FriendData> joined) : _joined(std::move(joined)) {}

protected:
    void build() override;
    void startDestroy() override;

private:
    void createReward();
    void createFriendCells();
    void tellCloud() const;

    const std::vector<FriendData> _joined;
};

} // namespace pelmora
