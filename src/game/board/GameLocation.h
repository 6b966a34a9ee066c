#pragma once

#include "base/EventSender.h"
#include "game/board/BoardContext.h"
#include "game/board/BoardMatrix.h"

#include <array>
#include <string_view>
#include <vector>

namespace pelmora {

class ActionHandlerNew;
class BombExploder;
class BonusIcon;
class ChokoBreake;
class GameMenu;
class HintManager;
class LevelProgress;
class ShufflingDialog;
class SingleSound;
class TaskPanel;
class TileChanger;
class TileManager;
class TipManager;
class TouchManager;
template <class T>
class SimpleCache;

/// The running level: the state that the board's parts share, and the events through which the screen follows it.
class GameLocation : public Object {
public:
    /// The value of `takenBombNum` while no booster of the bar is armed.
    static constexpr int NO_BOMB = -1;

    static GameLocation* instance() { return _instance.get(); }
    static void createInstance();
    static void destroyInstance();

    /// Builds the level that the save data names.
    void create();
    void destroy();
    [[nodiscard]] bool isDisposed() const { return _isDisposed; }

    /// No swap, wave, fall or shuffle is under way.
    [[nodiscard]] bool isSettled() const;

    /// The board takes touches: it is settled, and the level is neither over nor offering a continue.
    [[nodiscard]] bool isIdle() const { return isSettled() && !isCompleted && !isDefeated && !isPreDefeated; }

    /// Wins the level if every goal is met.
    void checkOnComplete();

    /// The moves or the time are used up. A busy board ignores this, so callers repeat it.
    void onPreDefeat();

    void onCollectGoalValue(std::string_view name, int count);

    void onSetPaused();
    void onRemPaused();
    void startEngine();

    /// Tutorial levels start without hints; these three allow for that.
    void createHintManager();
    void startHintSearch() const;
    void removeHint() const;

    static void playMatchSound();
    void updateYPositions() const;

    [[nodiscard]] int currentScore() const { return _currentScore; }
    void setCurrentScore(int score);

    bool isChangingProcess = false;
    bool isRemovingProcess = false;
    bool isFallingProcess = false;
    bool isShufflingProcess = false;
    bool isCompleted = false;
    bool isDefeated = false;
    bool isPreDefeated = false;
    bool wasFirstMatch = false;
    bool isLevelForTime = false;
    bool isPaused = false;
    bool isDropDownOne = false;
    bool isDropDownTwo = false;

    int blockSize = 0;
    double blockScale = 1;
    int tileLayerWidth = 0;
    int tileLayerHeight = 0;
    int levelHeight = 0;
    int levelWidth = 0;

    /// New pieces take an entry of `colorItems` or, while that is empty, a colour from 1 to `colorCount`.
    int colorCount = 0;
    std::vector<int> colorItems;
    /// The colours of the first pieces that fall in, where a tutorial needs them.
    std::vector<int> fixedColorTiles;

    int maxDropDownOnStageCount = 0;
    int dropDownOnStageCount = 0;
    int leftAdditionDropDownCount = 0;

    /// The level whose tutorial script applies: the level's number, or 0 for a board from the level editor.
    int scriptLevel = 0;
    /// Waves ended so far. A player's move and each cascade count one.
    int matchTurnCount = 0;
    int threeStarScore = 0;

    /// The booster of the bar (1 to 3) that waits for its cell.
    int takenBombNum = NO_BOMB;
    int bomb1Used = 0;
    int bomb2Used = 0;
    int bomb3Used = 0;
    int continuesUsed = 0;
    int prebooster1Used = 0;
    int prebooster2Used = 0;

    std::shared_ptr<Engine> engine;
    std::shared_ptr<AnimationClock> gameClock;
    std::shared_ptr<LevelLayers> layers;
    TileMatrix tileMatrix;
    BackMatrix backMatrix;
    std::shared_ptr<SimpleCache<ChokoBreake>> backTileOne;
    std::shared_ptr<SimpleCache<ChokoBreake>> backTileTwo;

    std::shared_ptr<TileManager> tileManager;
    std::shared_ptr<ActionHandlerNew> actionHandler;
    std::shared_ptr<TouchManager> touchManager;
    std::shared_ptr<TileChanger> tileChanger;
    std::shared_ptr<HintManager> hintManager;
    std::shared_ptr<TipManager> tipManager;
    std::shared_ptr<BombExploder> bombExploder;
    std::shared_ptr<ShufflingDialog> shufflingDialog;

    std::shared_ptr<SingleSound> levelProgresSnd;
    std::shared_ptr<SingleSound> tileOnPlaceSound;
    std::shared_ptr<SingleSound> rockBreakingSound;

    std::shared_ptr<GameMenu> gameMenu;
    std::shared_ptr<LevelProgress> levelProgress;
    std::array<std::shared_ptr<BonusIcon>, 3> bonusIcon;
    std::vector<std::shared_ptr<TaskPanel>> taskPanels;

    EventSender<GameLocation> preCompletedEvent{this};
    EventSender<GameLocation> EventPreCompleteAniamtionEnded{this};
    EventSender<GameLocation> completedEvent{this};
    EventSender<GameLocation> preDefeatedEvent{this};
    EventSender<GameLocation> defeatEvent{this};
    EventSender<GameLocation> pauseEvent{this};
    /// Carries the number (1 to 3) of the booster that is out of stock.
    EventSender<GameLocation, int> shopEvent{this};
    EventSender<GameLocation> moveEvent{this};
    EventSender<GameLocation> buyEvent{this};
    EventSender<GameLocation> buyBoosterEvent{this};

private:
    void initBlockSize();
    void onPreCompleteAnimationEnded();

    static inline std::shared_ptr<GameLocation> _instance;

    int _currentScore = 0;
    bool _isDisposed = false;
};

} // namespace pelmora
