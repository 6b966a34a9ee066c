/*
 * Brings the level scores of the device and the cloud to the higher of the two. Each public step
 * queues a job, and a full sync first takes higher rows into the save, then raises lower rows and
 * posts absent ones in batches. Rows count levels from 0, the save from 1. The upload mark tells
 * where the search for unposted scores begins. The player id and an erasure count, noted when a
 * step is queued, let it drop work that no longer fits the device's progress.
 */
#include "game/cloud/sync/ScoreSync.h"

#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/cloud/CloudManager.h"
#include "game/cloud/ParseDB.h"

#include <bitset>
#include <span>

namespace pelmora {

namespace {

using LevelSet = std::bitset<SavedData::LEVEL_COUNT>;

// Takes the rows' index, so 0 reads level 1. The code here treats a result of 0 as no score.
int localScore(int index) {
    return appData().scores.ofLevel(index + 1);
}

/// Moves the upload mark past the levels that the cloud holds, up to the first score that it lacks.
void raiseUploadMark(const LevelSet& inCloud) {
    AppData& data = appData();
    const int oldMark = data.maxUploadedLevel;
    // A level without a local score neither stops the scan nor moves the mark by itself. From mark
    // 2, with indexes 2 and 4 in the cloud, no score at 3 and an unposted one at 5, the mark ends
    // at 5.
    for (int index = std::max(oldMark, 0); index < SavedData::LEVEL_COUNT; ++index) {
        if (inCloud[index]) {
            data.maxUploadedLevel = index + 1;
        } else if (localScore(index) != 0) {
            break;
        }
    }
    if (data.maxUploadedLevel != oldMark) {
        data.write();
    }
}

// Ignores the outcome; the handler exists to hold a copy of the turn until the requests let go of
// it.
ParseDB::ChunkHandler holding(const Turn& turn) {
    return [turn](bool, std::size_t, std::size_t) {};
}

} // namespace

void ScoreSync::build() {
    _turns = make<TurnQueue>();
}

// The id and count are copied now and compared when the check is called. The id alone would not
// do, as an erasure leaves it unchanged.
ScoreSync::Check ScoreSync::sameProgress() const {
    return [this, playerId = appData().playerId, erasureCount = _erasureCount] {
        return playerId == appData().playerId && erasureCount == _erasureCount;
    };
}

void ScoreSync::sync() {
    _turns->add([isCurrent = sameProgress()](const Turn& turn) {
        if (!isCurrent() || !cloudManager().isCloudCreated()) {
            return;
        }
        ParseDB::instance().getAllCloudScoresByPlayerId(appData().playerId, [=](const ParseDB::Scores& rows) {
            if (rows && isCurrent()) {
                // The order matters if a level has two rows: with 60 here and rows of 50 and 80,
                // the save first rises to 80, and then the row of 50 is raised to 80 as well.
                takeHigher(*rows);
                raiseLower(*rows, turn);
                postMissing(*rows, turn, isCurrent);
            }
        });
    });
}

void ScoreSync::upload(const Rows& rows, bool update) {
    _turns->add([=, isCurrent = sameProgress()](const Turn& turn) {
        if (isCurrent() && update) {
            raiseLower(rows, turn);
        } else if (isCurrent()) {
            postMissing(rows, turn, isCurrent);
        }
    });
}

void ScoreSync::inherit(const std::string& playerId) {
    // Only an erasure stops the scores from being taken; a change of player does not. The rows are
    // deleted either way.
    remove(playerId, [this, erasureCount = _erasureCount](const Rows& rows) {
        if (erasureCount == _erasureCount) {
            takeHigher(rows);
        }
    });
}

void ScoreSync::erase(const std::string& playerId) {
    // The new count turns away steps queued for the old progress, and a mark of 0 makes the next
    // posting start from the first level.
    if (playerId == appData().playerId) {
        ++_erasureCount;
        appData().maxUploadedLevel = 0;
    }
    remove(playerId, [](const Rows&) {});
}

void ScoreSync::remove(const std::string& playerId, const std::function<void(const Rows&)>& beforeDeleting) {
    _turns->add([=](const Turn& turn) {
        ParseDB::instance().getAllCloudScoresByPlayerId(playerId, [=](const ParseDB::Scores& rows) {
            if (rows) {
                // Has to come before the deletion, which removes the only copy in the cloud. If
                // the fetch failed, neither happens.
                beforeDeleting(*rows);
                ParseDB::removeLevelDataObjects(*rows, holding(turn));
            }
        });
    });
}

void ScoreSync::takeHigher(const Rows& rows) {
    AppData& data = appData();
    bool hasChanged = false;
    for (const LevelScore& row : rows) {
        if (row.score > localScore(row.num)) {
            data.scores.setOfLevel(row.num + 1, row.score);
            data.rateStars(row.num, row.score);
            hasChanged = true;
        }
    }
    if (hasChanged) {
        data.write();
        cloudManager().announce(cloudManager().scoresUpdatedEvent);
    }
}

void ScoreSync::raiseLower(const Rows& rows, const Turn& turn) {
    Value::List requests;
    for (const LevelScore& row : rows) {
        // Equal scores need no request. A row without an object id is skipped, since postMissing
        // uses an empty id for a row yet to be created.
        if (const int score = localScore(row.num); score > row.score && score != 0 && !row.objectId.empty()) {
            requests.push_back(ParseDB::createBatchRequestForLevelData(row.objectId, row.num, score));
        }
    }
    ParseDB::instance().runBatchRequests(requests, holding(turn));
}

void ScoreSync::postMissing(const Rows& rows, const Turn& turn, const Check& isCurrent) {
    struct Upload {
        LevelSet inCloud;
        std::vector<int> indexes;
        std::size_t answeredCount = 0;
    };
    // Shared with the handler, because the answers arrive in chunks and may come after this method
    // has returned.
    const auto upload = std::make_shared<Upload>();
    for (const LevelScore& row : rows) {
        upload->inCloud.set(row.num);
    }
    Value::List requests;
    for (int index = std::max(appData().maxUploadedLevel, 0); index < SavedData::LEVEL_COUNT; ++index) {
        if (localScore(index) != 0 && !upload->inCloud[index]) {
            upload->indexes.push_back(index);
            requests.push_back(ParseDB::createBatchRequestForLevelData("", index, localScore(index)));
        }
    }
    const auto onChunk = [upload, turn, isCurrent](bool isSuccess, std::size_t first, std::size_t count) {
        // Requests and indexes are filled in step, so a chunk's range fits both: with indexes 3, 7
        // and 8, a first of 1 and a count of 2 mean 7 and 8.
        for (const int index : std::span(upload->indexes).subspan(first, count)) {
            upload->inCloud[index] = isSuccess;
        }
        upload->answeredCount += count;
        // The mark waits for the last chunk, as a score from a failed one must stop it.
        if (upload->answeredCount == upload->indexes.size() && isCurrent()) {
            raiseUploadMark(upload->inCloud);
        }
    };
    ParseDB::instance().runBatchRequests(requests, onChunk);
}

} // namespace pelmora
