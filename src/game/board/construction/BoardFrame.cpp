/*
 * Works out where the board's edge runs and adds the matching frame pictures to a batch. Every
 * cell is looked at in four quarter turns, so the drawing code only has to describe the left side
 * and the top left corner. Existing cells supply the straight strips and outer corners, and holes
 * in the grid supply the inner corners.
 */
#include "game/board/construction/BoardFrame.h"

#include "base/Numbers.h"
#include "display/Image.h"
#include "display/MeshBatch.h"
#include "framework/device/DeviceAdapt.h"
#include "framework/util/MMath.h"
#include "game/board/BoardArt.h"
#include "game/board/BoardContext.h"

#include <cmath>

namespace pelmora {

namespace {

using namespace DirectionNames;

/// In design pixels.
constexpr double FRAME_WIDTH = 8;

/// Draws the frame at one side of a cell and at the corner that follows it clockwise, both described as if they were
/// the left side and the top left corner.
class SidePainter {
public:
    SidePainter(const BackMatrix& cells, MeshBatch& batch, Cell cell, int quarterTurns)
        : _cells(cells), _batch(batch), _cell(cell), _turns(quarterTurns) {}

    void drawOutline() const {
        if (has(LEFT)) {
            return;
        }
        put("frame1", {-_half - _width, -_half}, 0, blockSize());
        // The outer corner is drawn only if the cells to the left, above and diagonally between
        // are all missing. If one is there, the edge doesn't turn around this corner.
        if (!has(UP + LEFT) && !has(UP)) {
            put("frame1", {-_half + _width, -_half - _width}, 90, _width);
            put("frame1", {-_half - _width, -_half}, 0, _width);
            put("frame2", {-_half - _width, -_half - _width}, 0);
        }
    }

    void drawInnerCorner() const {
        if (has(LEFT) && has(UP)) {
            put("frame3", {-_half, -_half + _width}, -90);
        }
    }

private:
    [[nodiscard]] bool has(Cell step) const {
        for (int turn = 0; turn < _turns; ++turn) {
            // One clockwise quarter turn of a grid step: left (0,-1) becomes up (-1,0), and up
            // becomes right (0,1).
            step = {step.j, -step.i};
        }
        return _cells.getValue(_cell + step) != nullptr;
    }

    /// `origin` is relative to the cell's centre. A strip is stretched to `length`.
    void put(std::string_view picture, Point origin, double degrees, std::optional<double> length = {}) const {
        for (int turn = 0; turn < _turns; ++turn) {
            // The same clockwise turn for a point, with y pointing down. For a half of 30 and a
            // width of 8, (-38,-30) becomes (30,-38), so the strip of the left side moves to the
            // top. This must stay in step with `has`, or pictures would land on the wrong side.
            origin = {-origin.y, origin.x};
        }
        const Point place = cellCenter(_cell) + origin;
        const auto image = boardImage(picture, {std::trunc(place.x), std::trunc(place.y)});
        if (length) {
            image->setHeight(*length);
        }
        image->setRotation(MMath::degToRad(degrees + 90 * _turns));
        _batch.addMesh(*image);
    }

    const BackMatrix& _cells;
    MeshBatch& _batch;
    const Cell _cell;
    const int _turns;
    const double _half = blockSize() / 2.0;
    const double _width = adaptSize(FRAME_WIDTH);
};

} // namespace

void createFrames(const BackMatrix& cells, MeshBatch& batch) {
    const auto drawAround = [&](bool holes, auto draw) {
        for (const Cell cell : cells.cells()) {
            // The second half of the condition doesn't change during the turns; it picks either
            // the existing cells or the holes.
            for (int turns = 0; turns < 4 && holes == (cells.getValue(cell) == nullptr); ++turns) {
                (SidePainter(cells, batch, cell, turns).*draw)();
            }
        }
    };
    drawAround(false, &SidePainter::drawOutline);
    drawAround(true, &SidePainter::drawInnerCorner);
}

} // namespace pelmora
