#pragma once

#include "base/Object.h"

#include <deque>
#include <functional>

namespace pelmora {

/// The right to act alone. A job hands copies to its requests' callbacks; its turn ends with the last copy, on
/// whichever path that is.
using Turn = std::shared_ptr<const void>;

/// Runs jobs that span several requests one at a time.
class TurnQueue : public Object {
public:
    using Job = std::function<void(const Turn&)>;

    void add(Job job);

    /// Goes ahead of the ordinary jobs that wait.
    void addUrgent(Job job);
    [[nodiscard]] bool hasUrgentJob() const { return !_urgentJobs.empty(); }

private:
    void runNext();
    void onTurnEnded();

    std::deque<Job> _urgentJobs;
    std::deque<Job> _jobs;
    bool _isBusy = false;
};

} // namespace pelmora
