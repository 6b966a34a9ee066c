/*
 * Checks the display tree from geometry down to draw calls, and the loading of assets that feed
 * it. The tree tests build objects on the stage, then read bounds, notices or the draw list that a
 * paint leaves behind. The asset tests put files into a folder in memory, queue paths, and run the
 * host so that loading can finish and its callbacks arrive. Expected numbers are worked out from
 * the small pictures and fonts made here.
 */
#include "display/AssetManager.h"
#include "display/Display.h"
#include "display/Image.h"
#include "display/MeshBatch.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "headless/HeadlessHost.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <numbers>

namespace pelmora {
namespace {

struct TreeTest : testing::Test {
    HeadlessHost host;
    Stage& stage = display().stage();

    // Two calls give two separate pictures, which is what the tests need to force a second draw
    // call or a refusal.
    static std::shared_ptr<Texture> newTexture() {
        return std::make_shared<Texture>(platform().graphics->createPicture({64, 64, {}}));
    }

    // Paints afresh on each call and returns a reference into the display's own list, so a later
    // paint may change what an earlier result shows.
    static const DrawList& paint() {
        display().paint();
        return display().drawList();
    }
};

TEST_F(TreeTest, BoundsFollowPivotMirrorAndRotationIntoAnySpace) {
    const auto left = stage.addChild(make<Sprite>());
    const auto right = stage.addChild(make<Sprite>());
    left->setPosition(100, 0);
    right->setScale(2);
    const auto quad = left->addChild(make<Quad>(40, 20));
    quad->setScaleX(-1);
    // Mirrored, the quad covers x from -40 to 0 in `left`, which is 60 to 100 on the stage.
    // `right` doubles its contents, so in its space everything halves: x 30, width 20, height 10.
    EXPECT_EQ(quad->getBounds(right.get()), (Rect{30, 0, 20, 10}));

    // Setting a width drops the mirroring: 80 / 40 gives a scale of 2, not -2. With the pivot at
    // the centre (20, 10), the point (40, 10) lies 20 * 2 = 40 from it, and the quarter turn
    // points that distance downwards, hence y 40.
    quad->setWidth(80);
    EXPECT_EQ(quad->scaleX(), 2);
    quad->alignPivot();
    quad->setRotation(std::numbers::pi / 2);
    EXPECT_NEAR(left->height(), 80, 1e-9);
    EXPECT_NEAR(quad->localToGlobal({40, 10}).y, 40, 1e-9);
    EXPECT_NEAR(quad->globalToLocal({100, 40}).x, 40, 1e-9);
}

TEST_F(TreeTest, StageNoticesReachDescendantsOnceEvenWhenAHandlerRearrangesThem) {
    const auto branch = make<Sprite>();
    const auto first = branch->addChild(make<Sprite>());
    const auto second = branch->addChild(make<Sprite>());
    std::string notices;
    // The handler changes the child list while the stage notice is still travelling through it;
    // `second` must be told all the same, and once. The local pointer keeps `first` alive after
    // its removal.
    first->addedToStageEvent.addListener([&] { first->removeFromParent(); });
    second->addedToStageEvent.addListener([&] { notices += '+'; });
    second->removedFromStageEvent.addListener([&] { notices += '-'; });
    stage.addChild(branch);
    stage.addChild(branch);
    branch->removeFromParent();
    EXPECT_EQ(notices, "+-");
    EXPECT_FALSE(first->isOnStage());
    // `branch` is the parent of `second`, so this would close a loop in the tree.
    EXPECT_THROW(second->addChild(branch), std::invalid_argument);
}

TEST_F(TreeTest, AChildThatAHandlerMovesElsewhereHasOneParent) {
    const auto child = stage.addChild(make<Sprite>());
    const auto wanted = make<Sprite>();
    const auto shelter = make<Sprite>();
    child->removedFromStageEvent.addListener([&] { shelter->addChild(child); });
    // Taking the child off the stage runs the handler, which gives it to `shelter` before `wanted`
    // has it. The handler's choice stands, and `wanted` must not list the child as well.
    wanted->addChild(child);
    EXPECT_EQ(child->parent(), shelter.get());
    EXPECT_EQ(wanted->numChildren(), 0);
}

TEST_F(TreeTest, TwoThousandSpritesFromOneAtlasAreOneDrawCall) {
    const auto atlas = newTexture();
    for (int i = 0; i < 2000; ++i) {
        const auto sprite = stage.addChild(make<Sprite>());
        const auto image = sprite->addChild(make<Image>(std::make_shared<Texture>(*atlas, Rect{i % 8 * 8.0, 0, 8, 8})));
        image->setColor(static_cast<Color>(i));
        // Disposing of a part must leave the atlas picture usable, or the images would drop out of
        // the count below.
        image->texture()->dispose();
        sprite->setPosition(i % 50 * 10, i % 41 * 20);
    }
    // A plain quad in the middle of the order has no picture of its own and must not split the
    // batch: 2000 images and this one make 2001.
    stage.addChildAt(make<Quad>(5, 5), 1000);
    ASSERT_EQ(paint().calls.size(), 1U);
    EXPECT_EQ(paint().calls[0].quadCount, 2001U);
    stage.addChild(make<Image>(newTexture()));
    EXPECT_EQ(paint().calls.size(), 2U);
}

TEST_F(TreeTest, AFrameInWhichNothingChangedIsNotDrawn) {
    const auto quad = stage.addChild(make<Quad>(5, 5));
    display().setSkipUnchangedFrames(true);
    EXPECT_TRUE(display().paint());
    EXPECT_FALSE(display().paint());
    quad->setAlpha(0.5);
    EXPECT_TRUE(display().paint());
}

TEST_F(TreeTest, ALongBatchDrawsOnlyWhatIsOnScreenAndRefusesAnotherPicture) {
    const auto image = make<Image>(newTexture());
    const auto batch = stage.addChild(make<MeshBatch>());
    for (int i = 0; i < 20'000; ++i) {
        // One image serves for the whole loop, so the batch has to take over its position at the
        // moment of adding.
        image->setY(i * 96);
        batch->addMesh(*image);
    }
    batch->setY(-96 * 17'000);
    // Quad 17,000 now lies at y 0 and its followers at 96, 192 and so on; the tenth, at 864, is
    // the last on screen. The quad before it ends at -96 + 64 = -32, out of sight.
    EXPECT_EQ(paint().vertices.size(), 10U * 4);
    EXPECT_EQ(batch->height(), 96 * 19'999 + 64);
    EXPECT_FALSE(batch->canAddMesh(*make<Image>(newTexture())));

    const auto outer = make<MeshBatch>();
    // Within the batch quad 17,000 lies at 96 * 17,000. The batch's own y cancels that, so the
    // copy starts at 0.
    outer->addMesh(*batch, std::nullopt, 0.5, MeshBatch::Subset{17'000, 1});
    EXPECT_EQ(outer->bounds(), (Rect{0, 0, 64, 64}));
}

TEST_F(TreeTest, NineSlicesKeepTheirBordersAndMeetWithoutAGap) {
    const auto image = stage.addChild(make<Image>(newTexture()));
    image->setScale9Grid(Rect{10, 10, 44, 44});
    image->setWidth(256);
    const auto& vertices = paint().vertices;
    ASSERT_EQ(vertices.size(), 9U * 4);
    // Four vertices make a piece, so index 4 begins the second one. It starts where the first
    // ends, at 10, and runs to 256 - 10 = 246.
    EXPECT_FLOAT_EQ(vertices[1].x, 10);
    EXPECT_FLOAT_EQ(vertices[4].x, 10);
    EXPECT_FLOAT_EQ(vertices[5].x, 246);
}

TEST_F(TreeTest, TextSizesWrapsAndShrinks) {
    constexpr const char* FONT = R"(<font><info size="20"/><common lineHeight="70"/><chars>
        <char id="72" width="8" height="14" xoffset="1" yoffset="5" xadvance="10"/><char id="32" xadvance="5"/></chars></font>)";
    display().registerFont("Whole", std::make_shared<BitmapFont>(newTexture(), FONT));
    display().registerFont("Half", std::make_shared<BitmapFont>(newTexture(), FONT, 0.5));
    EXPECT_FALSE(display().font("Whole")->hasGlyphs("H\nX"));

    const auto label = make<TextField>(0, 0, "HHH", TextFormat{"Half", 40}, TextOptions{AutoSize::Both});
    // Size 40 doubles a font of size 20 and its factor of 0.5 halves it again, so three advances
    // of 10 give 30. The glyphs themselves reach from 1 to 21 + 8 = 29.
    EXPECT_EQ(label->bounds(), (Rect{0, 0, 30, 20}));
    EXPECT_EQ(label->textBounds(), (Rect{1, 3, 28, 14}));

    // "HH HH" takes 20 + 5 + 20 = 45 of the 46. The last word needs 50 and is broken after four
    // letters, which makes three lines, set 70 - 35 = 35 apart.
    const auto note = make<TextField>(46, 0, "HH HH HHHHH", TextFormat{.font = "Whole", .size = 20, .leading = -35},
                                      TextOptions{AutoSize::Vertical});
    EXPECT_EQ(note->height(), 20 + 2 * 35);

    // At full size the word needs 50. Half size fits the 25 exactly, and its glyphs shrink from 48
    // to 24.
    const auto box = make<TextField>(25, 20, "HHHHH", TextFormat{"Whole", 20}, TextOptions{.autoScale = true});
    EXPECT_EQ(box->textBounds().width, 24);
}

TEST(AssetManager, LoadsAFolderByBaseNamesAndReportsWhatIsMissing) {
    const auto folder = std::make_shared<MemoryFolder>();
    // The PNG's length is given because its zero bytes would otherwise end the string early. The
    // atlas file names no picture, so the two are paired by their base name, "menu".
    folder->files = {
        {"pack/menu.png", std::string("\x89PNG\r\n\x1A\n........\0\0\0\x40\0\0\0\x20", 24)},
        {"pack/menu.xml", R"(<TextureAtlas><SubTexture name="cat " x="2" width="8" height="4"/></TextureAtlas>)"},
        {"pack/library.json", "{}"}};
    HeadlessHost host({.storage = std::make_shared<MemoryStorage>(folder)});
    const auto assets = make<AssetManager>();
    assets->enqueue("absent.jpg");
    assets->enqueue("pack");
    std::string events;
    assets->loadQueue([&] { events += " done"; }, [&](const std::string& path) { events += path; });
    // Loading calls nothing back from inside loadQueue(); the host has to run first. A missing
    // file is reported and does not keep the queue from finishing.
    EXPECT_EQ(events, "");
    host.run(0.1);
    EXPECT_EQ(events, "absent.jpg done");
    EXPECT_EQ(*assets->getText("library"), "{}");

    const auto cat = assets->getTextureAtlas("menu")->getTexture("cat ");
    EXPECT_EQ(cat->uvOf({0, 0, 8, 4}), (Rect{2.0 / 64, 0, 8.0 / 64, 4.0 / 32}));
    assets->dispose();
    EXPECT_EQ(cat->picture(), nullptr);
}

/// The header of a PNG of this size, which is all that a headless host decodes.
std::string pngOfWidth(char width) {
    std::string header("\x89PNG\r\n\x1A\n........\0\0\0\0\0\0\0\x20", 24);
    // Bytes 16 to 19 hold the width with the highest byte first, so this sets its lowest byte.
    header[19] = width;
    return header;
}

TEST(AssetManager, TakesEachPrefetchedPictureOnceAndKeepsTheQueuesOrderOfErrors) {
    const auto folder = std::make_shared<MemoryFolder>();
    folder->files = {{"menu/menu.png", pngOfWidth(64)}, {"map/map.png", pngOfWidth(64)}, {"back.jpg", "damaged"}};
    HeadlessHost host({.storage = std::make_shared<MemoryStorage>(folder)});
    const auto prefetch = std::make_shared<PicturePrefetch>();
    std::string events;
    const auto widthOf = [&](const std::string& pack) {
        events.clear();
        const auto assets = make<AssetManager>(prefetch);
        // The pack's name serves twice: as the folder to queue and as the base name of the picture
        // inside it.
        for (const char* path : {"absent.xml", "back.jpg", pack.c_str(), "absent.png"}) {
            assets->enqueue(path);
        }
        assets->loadQueue([&] { events += "done"; }, [&](const std::string& path) { events += path + " "; });
        host.run(0.1);
        const auto texture = assets->getTexture(pack);
        return texture ? texture->picture()->width() : 0;
    };

    prefetch->start({"map", "back.jpg"});
    prefetch->start({"menu", "absent.png"}); // Forgets the map.
    // The stored pictures shrink to 16 only after both starts, so a width of 64 proves that the
    // bytes were read ahead, and 16 that they were read now.
    for (auto& [path, bytes] : folder->files) {
        bytes = bytes.starts_with("\x89") ? pngOfWidth(16) : bytes;
    }
    EXPECT_EQ(widthOf("menu"), 64);
    // "absent.png" was already asked for in the prefetch, yet its error keeps its place in the
    // queue.
    EXPECT_EQ(events, "absent.xml back.jpg absent.png done");
    EXPECT_EQ(widthOf("menu"), 16);
    EXPECT_EQ(widthOf("map"), 16);
}

} // namespace
} // namespace pelmora
