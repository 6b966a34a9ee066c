#pragma once

#include "base/EventSender.h"
#include "platform/native/Alerts.h"

#include <deque>

namespace pelmora {

/// A question or a notice of the system, over the game.
struct Sheet {
    std::string title;
    std::string text;
    std::vector<std::string> options;
    int cancelOption = 0; ///< What the back key picks; 0 when the sheet cannot be dismissed.
    int mainOption = 1;   ///< Drawn as the one to press; 0 when all are equal.
    bool isAd = false;
};

/// Shows one sheet at a time, in the order in which they were asked for. Options are numbered from 1.
class Sheets : public Object, public Alerts {
public:
    /// Another sheet, or none, is now the open one.
    EventSender<Sheets> changedEvent{this};

    void open(Sheet sheet, Handler onClose = {});

    /// A sheet whose only option closes it.
    void notify(std::string title, std::string text, std::string option = "OK", Handler onClose = {});

    void show(Alert alert, Handler onClose) override;

    /// Null while none is open.
    [[nodiscard]] const Sheet* current() const { return _queue.empty() ? nullptr : &_queue.front().sheet; }

    /// Closes the open sheet with this option. Gives false when there is no such sheet or option.
    bool choose(int option);

private:
    struct Entry {
        Sheet sheet;
        Handler onClose;
    };

    std::deque<Entry> _queue;
};

} // namespace pelmora
