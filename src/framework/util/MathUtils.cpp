/*
 * Draws numbers from ranges and percentages, measures angles, finds the middle of a run of cells
 * and packs small numbers into an int. The functions keep no state of their own; chance comes from
 * `RandomUtil` and distance from `MMath`.
 */
#include "framework/util/MathUtils.h"

#include "base/Numbers.h"
#include "framework/util/MMath.h"
#include "framework/util/RandomUtil.h"

#include <cmath>
#include <stdexcept>

namespace pelmora::MathUtils {

int getRandomInt(int fromNum, int toNum) {
    return toInt(getRandom(fromNum, toNum));
}

double getRandom(int fromNum, int toNum) {
    return fromNum == toNum ? fromNum : fromNum + (toNum + 1.0 - fromNum) * RandomUtil::random();
}

double getDistance(double x1, double y1, double x2, double y2) {
    return MMath::getDistance({x1, y1}, {x2, y2});
}

double getAngle(double x1, double y1, double x2, double y2) {
    if (x1 == x2) {
        return y1 < y2 ? 270 : 90;
    }
    // The arctangent covers only half a turn, so 180 is added when the first point lies left of
    // the second: (0, 0) and (1, 1) give 45 + 180 = 225.
    const double angle = MMath::radToDeg(std::atan((y2 - y1) / (x2 - x1))) + (x1 < x2 ? 180 : 0);
    return angle < 0 ? angle + 360 : angle;
}

std::pair<double, double> divideByIntegerAndFractal(double a, double b) {
    const double remainder = std::fmod(a, b);
    if (remainder == 0) {
        return {a / b, 0};
    }
    const double whole = toInt((a - remainder) / b);
    return {whole, a / b - whole};
}

bool isPointInArray(Point point, std::span<const Point> array) {
    return std::ranges::find(array, point) != array.end();
}

int getNumWithProbability(std::span<const int> probabilities) {
    const double draw = RandomUtil::random();
    double sum = 0;
    int number = 0;
    for (const int percentage : probabilities) {
        ++number;
        sum += percentage * 0.01;
        if (draw <= sum) {
            return number;
        }
    }
    return 0;
}

int getNumWithProbability2(std::span<const int> probabilities) {
    return getNumWithProbability(probabilities);
}

double randomSort() {
    return RandomUtil::random() < 0.5 ? -1 : 1;
}

Point getMediumPoint(std::span<const Point> points, int blockSize) {
    if (points.empty()) {
        throw std::invalid_argument("No cells to find the middle of");
    }
    const Point cell = points[(points.size() - 1) / 2];
    Point centre{blockSize * (cell.y + 0.5), blockSize * (cell.x + 0.5)};
    // An even run has no middle cell, so the one before the middle is moved on by half a cell.
    // Columns 0 to 3 of row 0 at size 40 give x = 60 + 20 = 80. The cells must run in ascending
    // order.
    if (points.size() % 2 == 0) {
        const int halfCell = blockSize / 2;
        (points.front().x == points.back().x ? centre.x : centre.y) += halfCell;
    }
    return centre;
}

int getBitMask(int index, int size) {
    // Shifts in 64 bits so that a size of 32 still works; index 4 and size 3 give 112.
    return static_cast<int>(((std::uint64_t{1} << size) - 1) << index);
}

int readBitsFrom(int data, int index, int size) {
    return data >> index & getBitMask(0, size);
}

int writeBitsTo(int data, int index, int size, int value) {
    return (data & ~getBitMask(index, size)) | value << index;
}

} // namespace pelmora::MathUtils
