#pragma once

#include "game/app/LevelData.h"
#include "game/app/View.h"

namespace pelmora {

/// A small picture of one stored level, with its number and author. While selected it offers Play, Edit and Remove.
class LevelCell : public View {
public:
    const LevelData levelData;

    EventSender<LevelCell> selectEvent{this};
    EventSender<LevelCell> playEvent{this};
    EventSender<LevelCell> editEvent{this};
    EventSender<LevelCell> removeEvent{this};

    /// The position is in stage units.
    LevelCell(LevelData level, Point pos) : levelData(std::move(level)), _pos(pos) {}

    void createEditButtons();
    void destroyEditButtons();

protected:
    void build() override;

private:
    void createPreview();

    const Point _pos;
    std::shared_ptr<Sprite> _editButtons;
};

} // namespace pelmora
