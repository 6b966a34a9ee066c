#pragma once

#include "game/cloud/CloudRecords.h"
#include "game/cloud/sync/TurnQueue.h"

namespace pelmora {

/// Merges the level scores, of which the higher wins on either side. Its steps take turns of their own, so that no
/// level is posted twice and no spend waits for them.
class ScoreSync : public Object {
public:
    using Rows = std::vector<LevelScore>;

    void sync();

    /// Given the rows that the cloud holds, raises those that are too low (`update`) or posts those that it lacks.
    void upload(const Rows& rows, bool update);

    /// Deletes the rows of a Player that this device has left, after taking what they hold.
    void inherit(const std::string& playerId);

    /// Deletes a Player's rows for good.
    void erase(const std::string& playerId);

protected:
    void build() override;

private:
    /// Tells whether the progress that a step began with is still the device's.
    using Check = std::function<bool()>;

    [[nodiscard]] Check sameProgress() const;
    void remove(const std::string& playerId, const std::function<void(const Rows&)>& beforeDeleting);
    static void takeHigher(const Rows& rows);
    static void raiseLower(const Rows& rows, const Turn& turn);
    static void postMissing(const Rows& rows, const Turn& turn, const Check& isCurrent);

    std::shared_ptr<TurnQueue> _turns;
    int _erasureCount = 0;
};

} // namespace pelmora
