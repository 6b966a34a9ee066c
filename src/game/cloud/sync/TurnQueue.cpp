/*
 * Starts a job only while no other holds the turn, urgent ones first. The turn is a shared pointer
 * whose deleter frees the queue and starts the next job.
 */
#include "game/cloud/sync/TurnQueue.h"

#include "base/Callback.h"
#include "base/Diagnostics.h"

namespace pelmora {

void TurnQueue::add(Job job) {
    _jobs.push_back(std::move(job));
    runNext();
}

void TurnQueue::addUrgent(Job job) {
    _urgentJobs.push_back(std::move(job));
    runNext();
}

void TurnQueue::runNext() {
    std::deque<Job>& jobs = hasUrgentJob() ? _urgentJobs : _jobs;
    if (_isBusy || jobs.empty()) {
        return;
    }
    _isBusy = true;
    const Job job = std::move(jobs.front());
    jobs.pop_front();
    // The pointer is null, yet its deleter still runs when the last copy goes.
    job(Turn(nullptr, weakly(this, &TurnQueue::onTurnEnded)));
}

void TurnQueue::onTurnEnded() {
    _isBusy = false;
    guarded([this] { runNext(); });
}

} // namespace pelmora
