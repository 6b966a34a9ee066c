#pragma once

#include "game/app/View.h"
#include "game/devtools/editor/EditorTools.h"

#include <span>

// The editor's five tools. Places are design pixels, and the owner adds each panel's content.

namespace pelmora {

class CheckBox;

/// A framed tool with a title, a big button, and a box that is ticked while the tool is the active one.
class EditorPanel : public View {
public:
    static constexpr double WIDTH = 164;
    static constexpr double HEIGHT = 180;

    /// The box or the big button has been tapped.
    EventSender<EditorPanel> activateEvent{this};

    EditorPanel(Point pos, std::string titleStr, bool isActive = false)
        : _pos(pos), _title(std::move(titleStr)), _isActive(isActive) {}

    virtual void setActivity(bool isActive);

    /// What the tool makes of a touched cell.
    [[nodiscard]] virtual CellContent apply(const CellContent& cell) const = 0;

protected:
    void build() override;

    /// Replaces the big button by one with a picture of the editor's pack.
    void showButton(const std::string& picture);
    virtual void onButton() = 0;

    std::shared_ptr<TouchButton> _button;

private:
    const Point _pos;
    const std::string _title;
    bool _isActive;
    std::shared_ptr<CheckBox> _checkBox;
};

/// A tool whose button steps through a ring of selections.
class SelectionPanel : public EditorPanel {
public:
    struct Tool {
        const char* title;
        /// By selection. With a `pieceSide` they are common pictures shown in a frame, and the first is none.
        std::span<const char* const> pictures;
        double pieceSide;
        int firstSelection;
        CellContent (*apply)(CellContent cell, int selection);
    };

    static const Tool HEX;
    static const Tool LOCK;
    static const Tool BONUS;
    static const Tool OTHER;

    SelectionPanel(Point pos, const Tool& tool, bool isActive = false)
        : EditorPanel(pos, tool.title, isActive), _tool(tool) {}

    [[nodiscard]] int selection() const { return _selection; }
    /// Past the last one it wraps to 0.
    void setSelection(int selection);

    [[nodiscard]] CellContent apply(const CellContent& cell) const override { return _tool.apply(cell, _selection); }

protected:
    void build() override;
    void onButton() override { setSelection(_selection + 1); }

private:
    const Tool& _tool;
    int _selection = 0;
};

/// Takes a cell as its source, and then applies the other four tools at once.
class CopyPanel : public EditorPanel {
public:
    using EditorPanel::EditorPanel;

    [[nodiscard]] bool isWaitingForSource() const { return _isWaitingForSource; }
    /// Shows the source in the button's place.
    void onSelected(const CellContent& source);

    void setActivity(bool isActive) override;
    [[nodiscard]] CellContent apply(const CellContent& cell) const override;

protected:
    void build() override;
    void onButton() override;

private:
    /// Removes the prompt or the preview.
    void clearNote();

    bool _isWaitingForSource = false;
    std::shared_ptr<Sprite> _note;
};

} // namespace pelmora
