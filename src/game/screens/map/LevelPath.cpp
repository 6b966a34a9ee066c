/*
 * Copies a small set of reusable pictures into two mesh batches, walking the levels from 1
 * upwards. `Stamps` holds the pictures for the length of one call. A picture is shared by many
 * copies, so its place, turn or scale is set just before it is copied. Progress is read from
 * `appData()` during the walk, so the batches are a snapshot and do not follow later wins.
 */
#include "game/screens/map/LevelPath.h"

#include "animation/movie/StaticMovie.h"
#include "framework/util/MathUtils.h"
#include "game/app/AppContext.h"
#include "game/app/AppData.h"
#include "game/app/Application.h"
#include "game/screens/map/LevelPositions.h"
#include "game/ui/Layout.h"

#include <numbers>

namespace pelmora {
namespace {

using LevelPositions::getPositionByNum;

constexpr double DEGREE = std::numbers::pi / 180;

// From the corner of a level's icon.
constexpr Point ICON_CENTER{82, 82};
constexpr std::array<Point, 3> STAR_SLOTS{{{-3, -45}, {70, -65}, {144, -45}}};
constexpr Point NUMBER_PLACE{20, 60};

constexpr double NUMBER_WIDTH = 168;
constexpr double DIGIT_GAP = 2;
constexpr double LONG_NUMBER_SCALE = 0.85;

/// One of each picture, moved and copied into the batches over and over.
class Stamps {
public:
    Stamps(MeshBatch& lower, MeshBatch& upper) : _lower(lower), _upper(upper) {
        _star->setScale(0.83);
        _star->setRotation(13.5 * DEGREE);
        for (std::size_t digit = 0; digit < _digits.size(); ++digit) {
            _digits[digit] = picture("pack_digit_" + std::to_string(digit));
        }
        for (std::size_t index = 0; index < _patterns.size(); ++index) {
            _patterns[index] = makeStaticMovie("starsPattern" + std::to_string(index + 1), app().animLevelPack);
            _patterns[index]->alignPivot();
        }
    }

    void drawLevel(int levelNum) {
        const Point corner = getPositionByNum(levelNum);
        // With `maxDoneLevel` at 5, levels 1 to 5 get the done icon, 6 gets the player icon, and
        // from 7 on there is a lock without stars or number.
        const int nextLevel = appData().maxDoneLevel + 1;
        if (levelNum > nextLevel) {
            stamp(_lower, *_lock, corner);
            return;
        }
        stamp(_lower, levelNum == nextLevel ? *_next : *_done, corner);
        drawStars(appData().getStarCount(levelNum), corner);
        drawNumber(std::to_string(levelNum), corner);
    }

    void drawDecoration(Point from, Point to) {
        StaticMovie& pattern = *_patterns.at(MathUtils::getRandomInt(0, 3));
        pattern.setRotation(MathUtils::getAngle(to.x, to.y, from.x, from.y) * DEGREE);
        // Both points are icon corners, so their midpoint still needs the offset to an icon's
        // centre. Levels 1 and 2 lie at (643, 0) and (947, -18): the midpoint (795, -9) becomes
        // (877, 73).
        stamp(_lower, pattern, (from + to) * 0.5 + ICON_CENTER);
    }

private:
    static std::shared_ptr<Image> picture(const std::string& name) { return makeImage(name, app().levelPackAtlas); }

    static void stamp(MeshBatch& batch, Mesh& mesh, Point at) {
        mesh.setPosition(adaptSize(at));
        batch.addMesh(mesh);
    }

    void drawStars(int count, Point corner) {
        const int first = count == 1 ? 1 : 0; // A single star takes the middle.
        // A count of 2 fills slots 0 and 1. Zero draws nothing, and a count above 3 stops at the
        // last slot.
        for (int slot = first; slot < std::min(first + count, 3); ++slot) {
            stamp(_upper, *_star, corner + STAR_SLOTS.at(slot));
        }
    }

    void drawNumber(const std::string& number, Point corner) {
        // Numbers of different lengths share these images, so the scale is set at each use, before
        // the width is read.
        const auto imageOf = [&](char digit) -> Image& {
            Image& image = *_digits.at(digit - '0');
            image.setScale(number.size() >= 4 ? LONG_NUMBER_SCALE : 1);
            return image;
        };
        const auto advanceOf = [&](char digit) { return DeviceAdapt::deAdaptsize(imageOf(digit).width()) + DIGIT_GAP; };

        // Starts in the middle of the field and backs up by half of the whole advance. Three
        // digits 40 wide advance 42 each, 126 together, so the pen starts at 84 - 63 = 21.
        Point pen = corner + NUMBER_PLACE + Point{NUMBER_WIDTH / 2, 0};
        for (const char digit : number) {
            pen.x -= advanceOf(digit) / 2;
        }
        for (const char digit : number) {
            stamp(_upper, imageOf(digit), pen);
            pen.x += advanceOf(digit);
        }
    }

    MeshBatch& _lower;
    MeshBatch& _upper;
    const std::shared_ptr<Image> _done = picture("icon_level_done");
    const std::shared_ptr<Image> _next = picture("icon_level_player");
    const std::shared_ptr<Image> _lock = picture("Icon_level_lock");
    const std::shared_ptr<Image> _star = picture("star_icon_on");
    std::array<std::shared_ptr<Image>, 10> _digits;
    std::array<std::shared_ptr<StaticMovie>, 4> _patterns;
};

} // namespace

void drawLevelPath(MeshBatch& lower, MeshBatch& upper) {
    Stamps stamps(lower, upper);
    for (int levelNum = 1; levelNum <= AppData::LEVEL_COUNT; ++levelNum) {
        stamps.drawLevel(levelNum);
        // Level 1 has no neighbour below: `getPositionByNum(0)` would return level 1's own place.
        if (levelNum > 1) {
            stamps.drawDecoration(getPositionByNum(levelNum - 1), getPositionByNum(levelNum));
        }
    }
}

} // namespace pelmora
