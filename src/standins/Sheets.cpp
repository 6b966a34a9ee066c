/*
 * Queues the game's sheets and shows them one at a time, the front one being the current.
 * changedEvent tells listeners when the front changes, and choose() closes it.
 */
#include "standins/Sheets.h"

#include "base/Diagnostics.h"

#include <utility>

namespace pelmora {

void Sheets::open(Sheet sheet, Handler onClose) {
    _queue.push_back({std::move(sheet), std::move(onClose)});
    // A sheet that joins behind another is announced when choose() brings it to the front.
    if (_queue.size() == 1) {
        changedEvent.dispatch();
    }
}

void Sheets::notify(std::string title, std::string text, std::string option, Handler onClose) {
    open({std::move(title), std::move(text), {std::move(option)}, 1}, std::move(onClose));
}

void Sheets::show(Alert alert, Handler onClose) {
    // Counted before the options are moved away. Cancelling picks the last option; 0 stands for
    // none.
    const int count = static_cast<int>(alert.options.size());
    open({.title = std::move(alert.title),
          .text = std::move(alert.message),
          .options = std::move(alert.options),
          .cancelOption = alert.isCancelable ? count : 0,
          .mainOption = count == 1 ? 1 : alert.mainOption},
         std::move(onClose));
}

bool Sheets::choose(int option) {
    if (_queue.empty() || option < 1 || std::cmp_greater(option, current()->options.size())) {
        return false;
    }
    // Taken out before the pop destroys it. The sheet is gone before the handler runs, so the
    // handler may open another.
    const Handler onClose = std::move(_queue.front().onClose);
    _queue.pop_front();
    changedEvent.dispatch();
    if (onClose) {
        guarded([&] { onClose(option); });
    }
    return true;
}

} // namespace pelmora
