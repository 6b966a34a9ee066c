#pragma once

#include "game/chest/ChestEventData.h"
#include "game/chest/SpecialEventsManager.h"
#include "platform/Dates.h"
#include "support/PlayTest.h"

namespace pelmora {

/// A running game whose chest event a test chooses.
class ChestEventFixture : public PlayTest {
protected:
    /// Makes current an event of 48 hours on and 24 off that began some hours ago. Each of its levels has two tries,
    /// an hour apart, and its chests wait a day. Gives null when `changes` leave no event.
    std::shared_ptr<ChestEventData> configure(double hoursSinceStart, Value::Record changes = {}) {
        // Saved times have no fraction of a second, so waits are exact only from a whole one.
        host().time().moveClock(1000 - host().time().now() % 1000);
        const Milliseconds start = host().time().now() - std::llround(hoursSinceStart * ChestEventData::HOUR);
        changes.merge(Value::Record{{"startTime", formatIsoUtc(start)},
                                    {"duration", 48},
                                    {"delay", 24},
                                    {"availableFromLevel", 12},
                                    {"levelsId", Value::List{12, 13, 14, 15, 16, 17}},
                                    {"levels_delay", 1},
                                    {"level_repeats", 2},
                                    {"chests_delay", 24}});
        Main::ChestEventConfig = std::move(changes);
        app().eventsManager->refreshData();
        const auto event = currentChestEvent();
        if (event) {
            event->updateData();
        }
        return event;
    }

    /// The event's record as the device holds it.
    ChestEventSavableData flushedRecord() {
        return ChestEventSavableDataHelper::Parse(saveStore().flushed.at("xmasGiftEventData"));
    }
};

} // namespace pelmora
