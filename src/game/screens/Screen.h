#pragma once

#include "game/app/View.h"
#include "game/screens/ScreenNames.h"

namespace pelmora {

class Dialog;

/// One full-stage view of the game, with the dialogs that are open on it.
///
/// A screen is made before its asset pack is loaded, and its request may be dropped, so it draws and acts in `add()`.
class Screen : public View {
public:
    /// One of `ScreenNames`.
    const std::string name;

    EventSender<Screen> onScreenReadyEvent{this};

    explicit Screen(std::string screenName) : name(std::move(screenName)) {}

    /// Shows the screen. An override calls this first and then builds into `content`.
    virtual void add();

    void screenReady(bool byDef = true);
    [[nodiscard]] bool isScreenReady() const { return _isScreenReady; }

    /// Steps the dialogs, oldest first.
    void step() override;

    /// Shows a dialog at once, on top of its layer, until it sends `removeEvent`.
    virtual void addDialog(const std::shared_ptr<Dialog>& dialog);

    /// Makes a dialog and adds it.
    template <class DialogType, class... Args>
    std::shared_ptr<DialogType> openDialog(Args&&... args) {
        auto dialog = make<DialogType>(std::forward<Args>(args)...);
        addDialog(dialog);
        return dialog;
    }

    /// The oldest open dialog of a class, or null.
    template <class DialogType>
    [[nodiscard]] std::shared_ptr<DialogType> getDialog() const {
        for (const auto& dialog : _dialogs) {
            if (auto found = std::dynamic_pointer_cast<DialogType>(dialog)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Oldest first.
    [[nodiscard]] const std::vector<std::shared_ptr<Dialog>>& dialogs() const { return _dialogs; }
    [[nodiscard]] int getDialogCount() const { return static_cast<int>(_dialogs.size()); }

    /// A purchase has been credited.
    virtual void updateOnBuy() {}

    /// Destroys the open dialogs too, without their close sequence.
    void destroy() override;

protected:
    /// Adds the common background, stretched over the stage.
    virtual void createBackGround();

    /// Destroys a dialog that has closed. An override reacts first and then calls this.
    virtual void onRemoveDialog(Dialog* dialog);

private:
    void onSavedLevel(AppData* data, const std::string& answer);

    std::vector<std::shared_ptr<Dialog>> _dialogs;
    bool _isScreenReady = false;
};

} // namespace pelmora
