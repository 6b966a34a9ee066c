#pragma once

#include "base/Geometry.h"
#include "base/Numbers.h"

#include <numbers>
#include <vector>

/// Angles, points, colours and small conversions. Angles are degrees unless the name says radians.
namespace pelmora::MMath {

constexpr double degToRad(double deg) {
    return deg * std::numbers::pi / 180;
}

constexpr double radToDeg(double rad) {
    return rad * 180 / std::numbers::pi;
}

constexpr double lerp(double cx, double cy, double s) {
    return cx + s * (cy - cx);
}

// These wrap at 32 bits, so they are right up to 24 days only. `TimeUtils` has the ones that do not.
int dayToMS(int day);
int hourToMS(int hour);
int minuteToMS(int minute);

/// From `a` to `b`, both included, each end half as likely as a value between them.
int randomInt(double a, double b);
double randomNumber(double a, double b);

/// A deep copy of plain values.
template <class Values>
Values clone(const Values& source) {
    return source;
}

std::uint32_t percRGBtoUINT(double r = 1, double g = 1, double b = 1);
std::uint32_t RGBtoUINT(std::uint32_t r = 255, std::uint32_t g = 255, std::uint32_t b = 255);

// Not the standard functions: all of them first cut the value toward zero, and `ceil` then always adds one.
int floor(double value);
int ceil(double value);
int round(double value);
double abs(double value);

/// By the cutting `abs` above, so any difference below 1 counts as none.
bool aproxEqual(double num, double other, double aprox = 0.00001);
bool aproxEqualMy(double num, double other, double aprox = 0.00001);

Point averagePoints(Point first, Point second);
Point pointRotateRad(double x, double y, double centreX, double centreY, double angleRad);
Point pointRotateDeg(double x, double y, double centreX, double centreY, double angle);

/// Turns the point about the origin and moves it by (x, y), in place.
Point& positionRotateDegre(Point& point, double x, double y, double angle);
Point getPointOnCircle(Point centre, double angle, double radius);

/// Takes away or adds one turn at most.
double normalizeAngle(double angle);

/// The direction from the first point to the second: above -180 up to 180, or with `norm` from 0 up to 360.
double getAngeBTWDeg(Point from, Point to, bool norm = false);
double getAngeBTWRad(Point from, Point to);
double getAngeBetweenPoints(double x0, double x1, double y0, double y1, bool norm = false);

double getDistance(Point first, Point second);
double getSquareDist(Point first, Point second);
double getSquareDistX(double x1, double x2);
double getSquareDistY(double y1, double y2);

int getPercent(double current, double all);
int getNumOfPath(int count, int length);

/// Milliseconds as "mm:ss.hh"; hours are dropped.
std::string timeToText(std::uint32_t time);
bool stringToBool(std::string_view text);
std::vector<int> stringToIntArr(std::string_view text, std::string_view splitter = ",");

/// The numbers of successive two-letter pieces.
std::vector<int> strTo2IntArr(std::string_view text);

/// Twice `digits` digits that stand for a level from 1 on.
std::string getVornIdByLvlv(int level, int digits);

} // namespace pelmora::MMath
