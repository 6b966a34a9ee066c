#pragma once

#include "game/app/View.h"
#include "game/ui/dialogs/KapraDialog.h"

namespace pelmora {

/// Columns of cheat buttons, filled from the top down. Places are design pixels.
class CheatGrid {
protected:
    struct Shape {
        Point origin;
        Point pitch;
        double scale;
    };

    void beginGrid(const std::shared_ptr<Sprite>& parent, const Shape& shape, int column = 0, double row = 0);

    /// The button dies with the grid's parent, so the handler may capture the parent's owner.
    void createNewButton(const std::string& label, Callback handler, Color color = WHITE);
    void addSeparator() { _row += 0.5; }
    void addNewColumn();
    [[nodiscard]] Point getButtonPosition() const;

private:
    std::shared_ptr<Sprite> _parent;
    Shape _shape{};
    int _column = 0;
    double _row = 0;
};

/// One column of the overlay's menu.
class CheatView : public View, protected CheatGrid {
public:
    EventSender<CheatView> HideEvent{this};
    EventSender<CheatView> UpdateScreenEvent{this};

    void destroy() override;

protected:
    CheatView(const std::shared_ptr<Sprite>& target, int column, double row)
        : _target(target), _firstColumn(column), _firstRow(row) {}

    void build() override;

    static void onEmpty() {}
    void hideCheats() { HideEvent.dispatch(); }
    void updateScreen() { UpdateScreenEvent.dispatch(); }

private:
    const std::weak_ptr<Sprite> _target;
    const int _firstColumn;
    const double _firstRow;
};

/// A page of cheat buttons, above the overlay and all other dialogs.
class CheatsDialog : public KapraDialog, protected CheatGrid {
public:
    [[nodiscard]] bool isSuperDialog() const override { return true; }

protected:
    void build() override;
    /// An override calls this first.
    virtual void createTitleAndButtons();

    /// Adds a button that acts and then closes the page.
    void createClosingButton(const std::string& label, Callback action);
};

} // namespace pelmora
