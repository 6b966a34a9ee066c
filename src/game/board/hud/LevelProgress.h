#pragma once

#include "game/app/View.h"

namespace pelmora {

class EffectMovie;
class HudText;
class TimeEffect;

/// The counter of moves or seconds: it runs out, is refilled by a continue, and turns into score when the level is won.
class LevelProgress : public View {
public:
    void step() override;
    void destroy() override;

    /// Starts the refill that a continue has paid for.
    void recastProgress();
    [[nodiscard]] bool isRecasting() const { return _timeEffect != nullptr; }

    /// Adds the end bonus and then sends the board's `completedEvent`. Later calls do nothing.
    void convertToScores();

    /// The score that the moves or seconds left are worth.
    [[nodiscard]] int endBonus() const;

    /// The moves or seconds left.
    [[nodiscard]] double counter() const { return _counter; }
    [[nodiscard]] int index() const;

    // For developers.
    void setLowTime() { setCounter(10); }
    void spentProgress();

    int starCount = 0;
    bool resourceIsOut = false;
    /// The moves or seconds that the end bonus counted.
    double progressLeft = 0;

    // The time stands still while a tip shows and while the counter is not active.
    bool isTipsShowing = false;
    bool isActive = true;

protected:
    struct Rules {
        int scorePerUnit;
        /// A continue fills the counter up to this, by `refillStep` every `refillFrames` frames.
        int refillTarget;
        double refillStep;
        int refillFrames;
    };

    explicit LevelProgress(Rules rules) : _rules(rules) {}

    void build() override;

    /// Adds the label and the number; the places are design pixels from the top.
    void createTexts(const std::string& label, double labelY, double numberSize, double numberY);
    void setCounter(double value);

    [[nodiscard]] virtual std::string counterText() const = 0;
    virtual void countDown() {}

private:
    enum class Phase { Counting, Effect, Refilling };

    void refill();
    void onEffectAppeared();
    void onEffectDisappeared();
    void showBonus(int bonus);

    const Rules _rules;
    double _counter = 0;
    Phase _phase = Phase::Counting;
    int _refillFrame = 0;
    bool _isConverted = false;
    std::shared_ptr<HudText> _number;
    std::shared_ptr<TimeEffect> _timeEffect;
    std::shared_ptr<EffectMovie> _bonusMovie;
};

/// Counts the player's moves.
class MoveProgress : public LevelProgress {
public:
    /// Frames between two moves of a refill.
    static constexpr int DELAY = 20;

    MoveProgress();

protected:
    void build() override;
    [[nodiscard]] std::string counterText() const override;

private:
    void onMove();
};

/// Counts the seconds down, from the end of the first move on.
class TimeProgress : public LevelProgress {
public:
    static constexpr double NORMAL = 1;
    static constexpr double FAST = 4.5;

    TimeProgress();

    void step() override;

    /// For developers.
    void switchTimeScale() { _timeScale = _timeScale == NORMAL ? FAST : NORMAL; }

protected:
    void build() override;
    [[nodiscard]] std::string counterText() const override;
    void countDown() override;

private:
    double _timeScale = NORMAL;
};

} // namespace pelmora
