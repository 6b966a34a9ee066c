#pragma once

#include "game/app/View.h"
#include "game/devtools/editor/EditorTools.h"

namespace pelmora {

class ColorCountIndicatorPanel;
class ColorCountPanel;
class CopyPanel;
class DropDownIndicatorPanel;
class EditorPanel;
class LevelNumPanel;
class LevelScorePanel;
class LevelTimePanel;
class PrivateLevelPanel;
class SelectionPanel;
struct EditingLevelData;

/// The editor's two bands: the tools, goals and commands above the grid, its size and the level's settings below.
class EditorBigPanel : public View {
public:
    std::shared_ptr<EditorPanel> activePanel;

    std::shared_ptr<SelectionPanel> hexPanel;
    std::shared_ptr<SelectionPanel> lockPanel;
    std::shared_ptr<SelectionPanel> bonusPanel;
    std::shared_ptr<SelectionPanel> otherPanel;
    std::shared_ptr<CopyPanel> copyPanel;

    std::shared_ptr<DropDownIndicatorPanel> dropDownIndicatorPanel;
    std::vector<std::shared_ptr<ColorCountIndicatorPanel>> colorCountsIndicatorPanel; ///< Colour 1 first.

    std::shared_ptr<LevelNumPanel> levelNumPanel;
    std::shared_ptr<ColorCountPanel> colorCountPanel;
    std::shared_ptr<LevelTimePanel> levelTimePanel;
    std::shared_ptr<LevelScorePanel> levelScorePanel;

    void onActivatePanel(EditorPanel* panel);
    /// Of the tools and the drop-down counter.
    void setButtonsVisibility(bool visible);

    [[nodiscard]] EditorTools::Selections selections() const;
    void setSelections(const EditorTools::Selections& selections);

    /// The level as the grid and the panels show it now.
    [[nodiscard]] EditingLevelData createEditingLevelData() const;

    /// Drops the level and starts a new one.
    static void onDefaultBtn();

protected:
    void build() override;

private:
    void createTopBand();
    void createCommands(double top);
    void createBottomBand();
    void createSizeButtons(double top);

    template <class Panel, class... Args>
    std::shared_ptr<Panel> addPanel(Args&&... args);

    void onSaveBtn();

    std::shared_ptr<PrivateLevelPanel> _privatePanel;
};

} // namespace pelmora
