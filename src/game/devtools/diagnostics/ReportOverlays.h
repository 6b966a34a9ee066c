#pragma once

#include "base/Callback.h"
#include "display/Color.h"
#include "display/Sprite.h"

#include <optional>
#include <string>

// Diagnostic text over the whole game. Making one shows it; it needs no asset pack, and removes itself when closed.

namespace pelmora {

class Quad;
class ScrollContainer;
class TextField;

/// A panel that slides in from above over a shade, and out below.
class ReportOverlay : public Sprite {
protected:
    void build() override;
    /// Acts once.
    void hide();

    std::shared_ptr<Sprite> _panel;

private:
    std::shared_ptr<Quad> _back;
};

/// Shows a log under the build's origin and date.
class DevLogsDialog : public ReportOverlay {
public:
    struct Record {
        std::string description;
        Callback onScroll; ///< The first line has been dropped.
        Callback onClear;
        Callback onLog; ///< Without it there is no "log" button.
    };

    explicit DevLogsDialog(Record record) : _record(std::move(record)) {}

    void addEntry(const std::string& entry);

protected:
    void build() override;

private:
    void addButton(const std::string& label, int place, Color color, void (DevLogsDialog::*handler)());
    void showText(std::string text);
    void onScroll();
    void onClear();
    void onLog();

    const Record _record;
    std::shared_ptr<ScrollContainer> _window;
    std::shared_ptr<TextField> _log;
};

/// Lists the fields of an error record.
class BugDialog : public ReportOverlay {
public:
    struct Record {
        std::string version;
        std::optional<std::string> playerId;
        std::string errorId;
        std::string name;
        std::string message;
        std::string stacktrace;
        std::string description; ///< "name=value&name=value"
    };

    explicit BugDialog(Record record) : _record(std::move(record)) {}

protected:
    void build() override;

private:
    [[nodiscard]] std::vector<std::string> entries() const;

    const Record _record;
};

} // namespace pelmora
