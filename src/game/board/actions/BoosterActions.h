#pragma once

#include "base/Geometry.h"
#include "game/board/actions/BaseAction.h"

namespace pelmora {

class MovingLine;
class Ray;

/// What the actions of boosters work with: blasts, sweeping lines and rays.
class BoosterAction : public BaseAction {
public:
    void destroy() override;

protected:
    // In seconds.
    static constexpr double BLAST_TIME = 0.25;
    static constexpr double CROSS_DELAY = 0.4; ///< Also the fuse of every pair without a colour bomb.
    static constexpr double COLOR_DELAY = 0.3;
    static constexpr double START_DELAY = 0.1; ///< Between the launch of a ray and its flight.

    using BaseAction::BaseAction;

    /// Hits every cell up to `reach` (1 or 2) away from the action's cell.
    void blast(int reach) const;

    /// The action ends with the last of its lines.
    void addLine(const std::shared_ptr<MovingLine>& line);
    void sendFourLines();

    void launchRay(std::shared_ptr<Ray> ray);

    /// The cells whose tiles have this code, row by row.
    static std::vector<Cell> cellsOfColor(int color);

    /// Calls `onRaysEnded` unless a ray is still under way.
    void checkRays();
    virtual void onRaysEnded() { onFinishDelay(); }

private:
    void onLineEnded();
    void onRayEnded(Ray* ray);

    int _lineCount = 0;
    std::vector<std::shared_ptr<Ray>> _rays;
};

/// A bomb clears the three by three block around it.
class SimpleBombAction : public BoosterAction {
public:
    explicit SimpleBombAction(OneMatchData match) : BoosterAction("SimpleBombAction", std::move(match)) {}

protected:
    void start() override;
};

/// A cross bomb sweeps its row and its column.
class CrossBombAction : public BoosterAction {
public:
    explicit CrossBombAction(OneMatchData match) : BoosterAction("CrossBombAction", std::move(match)) {}

protected:
    void start() override;
};

/// A colour bomb sends a ray to every tile of its partner's colour or, without one, of a colour on the board.
class ColorBombAction : public BoosterAction {
public:
    explicit ColorBombAction(OneMatchData match, int toChangeType = -1)
        : BoosterAction("ColorBombAction - " + std::to_string(toChangeType), std::move(match)),
          _toChangeType(toChangeType) {}

protected:
    void start() override;

private:
    void sendRays();

    const int _toChangeType;
};

} // namespace pelmora
