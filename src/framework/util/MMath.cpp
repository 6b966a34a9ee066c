/*
 * Converts times, colours, angles and strings, and works out points, directions and distances on
 * the plane. The functions keep no state of their own; the random ones draw from `RandomUtil`.
 * Much rests on the local `floor`, which cuts toward zero, so percentages, colours and approximate
 * comparisons inherit its rounding. The degree functions convert their angle and leave the
 * geometry to the radian ones.
 */
#include "framework/util/MMath.h"

#include "base/Text.h"
#include "framework/util/RandomUtil.h"
#include "framework/util/TimeUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace pelmora::MMath {

namespace {

// Keeps the low 32 bits, so 25 days, 2160000000 ms, come out as -2134967296.
int wrapped(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

} // namespace

int dayToMS(int day) {
    return wrapped(day * TimeUtils::DAY);
}

int hourToMS(int hour) {
    return wrapped(hour * TimeUtils::HOUR);
}

int minuteToMS(int minute) {
    return wrapped(minute * TimeUtils::MINUTE);
}

// Adding 0.5 before the cut rounds the scaled draw to the nearest step. From 1 to 3, draws below
// 0.25 give 1, those below 0.75 give 2 and the rest 3.
int randomInt(double a, double b) {
    return floor(std::floor(RandomUtil::random() * (b - a) + 0.5) + a);
}

double randomNumber(double a, double b) {
    return lerp(a, b, RandomUtil::random());
}

std::uint32_t percRGBtoUINT(double r, double g, double b) {
    return RGBtoUINT(floor(r * 255), floor(g * 255), floor(b * 255));
}

// The channels are not masked, so each must stay within 0 to 255 or it spills into the next one.
std::uint32_t RGBtoUINT(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r << 16U | g << 8U | b;
}

int floor(double value) {
    return std::isfinite(value) ? wrapped(toInt<std::int64_t>(value)) : 0;
}

int ceil(double value) {
    // Sums in 64 bits, so the largest int wraps instead of overflowing. A whole 2 gives 3.
    return wrapped(floor(value) + std::int64_t{1});
}

int round(double value) {
    return value - floor(value) > 0.5 ? ceil(value) : floor(value);
}

double abs(double value) {
    return std::fabs(floor(value));
}

bool aproxEqual(double num, double other, double aprox) {
    return abs(other - num) <= aprox;
}

bool aproxEqualMy(double num, double other, double aprox) {
    return abs(other - num) >= aprox;
}

Point averagePoints(Point first, Point second) {
    return (first + second) * 0.5;
}

Point pointRotateRad(double x, double y, double centreX, double centreY, double angleRad) {
    const double cos = std::cos(angleRad);
    const double sin = std::sin(angleRad);
    // The point is taken relative to the centre, turned, and moved back by the matrix's last two
    // values.
    return Matrix{cos, sin, -sin, cos, centreX, centreY}.apply(Point{x - centreX, y - centreY});
}

Point pointRotateDeg(double x, double y, double centreX, double centreY, double angle) {
    return pointRotateRad(x, y, centreX, centreY, degToRad(angle));
}

Point& positionRotateDegre(Point& point, double x, double y, double angle) {
    return point = pointRotateDeg(point.x, point.y, 0, 0, angle) + Point{x, y};
}

Point getPointOnCircle(Point centre, double angle, double radius) {
    return centre + pointRotateDeg(radius, 0, 0, 0, angle);
}

// 270 becomes -90, but 900 only 540. Both 180 and -180 are left as they are.
double normalizeAngle(double angle) {
    if (angle > 180) {
        return angle - 360;
    }
    return angle < -180 ? angle + 360 : angle;
}

double getAngeBTWDeg(Point from, Point to, bool norm) {
    const double angle = radToDeg(getAngeBTWRad(from, to));
    return norm && angle < 0 ? angle + 360 : angle;
}

double getAngeBTWRad(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

double getAngeBetweenPoints(double x0, double x1, double y0, double y1, bool norm) {
    return getAngeBTWDeg({x0, y0}, {x1, y1}, norm);
}

double getDistance(Point first, Point second) {
    return std::sqrt(getSquareDist(first, second));
}

double getSquareDist(Point first, Point second) {
    return getSquareDistX(first.x, second.x) + getSquareDistY(first.y, second.y);
}

double getSquareDistX(double x1, double x2) {
    return (x2 - x1) * (x2 - x1);
}

double getSquareDistY(double y1, double y2) {
    return getSquareDistX(y1, y2);
}

// One of three gives 33. A zero `all` makes the quotient infinite or NaN, which `floor` turns into
// 0.
int getPercent(double current, double all) {
    return floor(current / all * 100);
}

int getNumOfPath(int count, int length) {
    return wrapped(std::int64_t{length} * count / 99);
}

std::string timeToText(std::uint32_t time) {
    return fmt::format("{:02}:{:02}.{:02}", time / 60000 % 60, time / 1000 % 60, time / 10 % 100);
}

bool stringToBool(std::string_view text) {
    return text == "true";
}

std::vector<int> stringToIntArr(std::string_view text, std::string_view splitter) {
    std::vector<int> numbers;
    for (const std::string& piece : split(text, splitter)) {
        numbers.push_back(parseInt(piece));
    }
    return numbers;
}

// An odd last letter forms a piece of its own: "12345" gives 12, 34 and 5.
std::vector<int> strTo2IntArr(std::string_view text) {
    const std::u32string letters = decodeUtf8(text);
    std::vector<int> numbers;
    for (std::size_t start = 0; start < letters.size(); start += 2) {
        numbers.push_back(parseInt(encodeUtf8(letters.substr(start, 2))));
    }
    return numbers;
}

std::string getVornIdByLvlv(int level, int digits) {
    if (level < 1) {
        throw std::invalid_argument(fmt::format("Level {} has no id: levels count from 1", level));
    }
    // Adding one to the level keeps the logarithm above zero. Level 1 gives ln 2, about 0.6931, so
    // a `digits` of 2 yields "6931".
    const std::string logarithm = formatReal(std::log(level + 1.0));
    const std::size_t length = 2 * static_cast<std::size_t>(std::max(digits, 0));
    std::string id = logarithm.substr(logarithm.find('.') + 1);
    while (id.size() < length) {
        id += id;
    }
    return id.substr(0, length);
}

} // namespace pelmora::MMath
