#pragma once

#include "base/Geometry.h"

#include <span>
#include <utility>

/// The game's everyday arithmetic and its random choices.
namespace pelmora::MathUtils {

/// From `fromNum` to `toNum`, both included. Reversed bounds give the numbers strictly between them.
int getRandomInt(int fromNum, int toNum);

/// A real from `fromNum` up to, but never, `toNum` + 1; `fromNum` when the two are equal.
double getRandom(int fromNum, int toNum);

double getDistance(double x1, double y1, double x2, double y2);

/// The direction from the second point to the first, in degrees from 0 up to 360, growing from +x toward +y.
double getAngle(double x1, double y1, double x2, double y2);

/// The whole and the fractional part of a / b.
std::pair<double, double> divideByIntegerAndFractal(double a, double b);

bool isPointInArray(Point point, std::span<const Point> array);

constexpr bool isEvenInt(int value) {
    return value % 2 == 0;
}

/// Draws a position, counted from 1, by percentages; 0 when they add up to less than the draw.
int getNumWithProbability(std::span<const int> probabilities);
int getNumWithProbability2(std::span<const int> probabilities);

/// -1 or 1 by lot. It is no ordering: never hand it to `std::sort`.
double randomSort();

/// The pixel centre of a straight run of cells, each given as (row, column).
Point getMediumPoint(std::span<const Point> points, int blockSize);

/// A filter that keeps the controllers which have not asked to be destroyed.
template <class ControllerPointer>
bool removeEmpty(const ControllerPointer& controller) {
    return !controller->shouldDestroy();
}

int getBitMask(int index, int size);
int readBitsFrom(int data, int index, int size);

/// `value` is not masked.
int writeBitsTo(int data, int index, int size, int value);

} // namespace pelmora::MathUtils
