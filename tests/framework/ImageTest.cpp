/*
 * Checks how images are built, placed and taken apart on top of the display tree. Design
 * coordinates pass through the scale factor on their way to an object, so the tests compare final
 * bounds instead of the arguments. The textures come from the fixture's atlas, where "dot"
 * measures 10 by 10 and "bar" 40 by 20. The last tests apply bundles of properties and move
 * objects between parents, again judged by where things end up.
 */
#include "framework/display/GraphUtils.h"
#include "framework/display/ImageUtil.h"
#include "framework/display/Transform.h"
#include "support/FrameworkFixture.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

using ImageTest = FrameworkFixture;

TEST_F(ImageTest, PositionsLoseTheirFractionBeforeTheyAreAdapted) {
    DeviceAdapt::setScaleFactor(2);
    // 10.7 is cut to 10 before it is halved, giving 5 and not 5.35. createSpecImage() below keeps
    // the fraction: 1.5 becomes 0.75.
    EXPECT_EQ(ImageUtil::createNewImage(atlas, "dot", 83, 10.7)->position(), (Point{41.5, 5}));
    EXPECT_EQ(ImageUtil::createNewImage(atlas, "dot", 83, 10, 1, 1, 0, false, false)->position(), (Point{83, 10}));
    EXPECT_EQ(ImageUtil::createSpecImage(nullptr, {1.5, 0})->x(), 0.75);
    // The rotation is given in degrees. The bar is stretched to 80 by 20, and a quarter turn about
    // its corner swings it to the left of x 0.
    EXPECT_THAT(ImageUtil::createNewImage(atlas, "bar", 0, 0, 2, 1, 90)->bounds(), IsRect(-20, 0, 20, 80));
    EXPECT_THAT(ImageUtil::createSquare("dot", 2, 4, 60, 80, true, atlas)->bounds(), IsRect(1, 2, 30, 40));
    EXPECT_THAT(ImageUtil::createSquare("dot", 2, 4, 60, 80, false, atlas)->bounds(), IsRect(2, 4, 60, 80));

    const auto bar = ImageUtil::createNewImage(atlas, "bar");
    // 161 adapts to 80.5 and is cut to 80. That doubles the bar's width of 40, and the height
    // follows from 20 to 40.
    ImageUtil::scaleImage(*bar, 161);
    EXPECT_THAT(bar->bounds(), IsRect(0, 0, 80, 40));
}

TEST_F(ImageTest, AMissingTextureIsReportedAndAMissingAtlasThrows) {
    // A missing texture still yields an image, so a caller gets an object without a picture and
    // the gap shows up only in the log and the problem list.
    EXPECT_EQ(ImageUtil::createNewImage(atlas, "Tile8")->texture(), nullptr);
    EXPECT_TRUE(console.has("LOG.R: no texture found: Tile8"));
    EXPECT_THAT(problems(), ElementsAre("missing texture: Tile8"));
    EXPECT_THROW(ImageUtil::createNewImage(std::shared_ptr<TextureAtlas>(), "dot"), std::logic_error);
}

TEST_F(ImageTest, PiecesFitTogetherWithoutGaps) {
    const auto panel = ImageUtil::createPanelFromParts(atlas, "dot", "edge", "bar", 100, 60);
    std::vector<Rect> pieces;
    for (const auto& piece : panel->children()) {
        pieces.push_back(piece->bounds());
    }
    // Corners come first, then the left, right, top and bottom edges, then the middle. Corners of
    // 10 leave 100 - 20 = 80 by 60 - 20 = 40 between them.
    EXPECT_THAT(pieces, ElementsAre(IsRect(0, 0, 10, 10), IsRect(90, 0, 10, 10), IsRect(0, 50, 10, 10),
                                    IsRect(90, 50, 10, 10), IsRect(0, 10, 10, 40), IsRect(90, 10, 10, 40),
                                    IsRect(10, 0, 80, 10), IsRect(10, 50, 80, 10), IsRect(10, 10, 80, 40)));
    EXPECT_THAT(ImageUtil::createCircleFrom4Parts("bar", 5, 5, 1, 1, atlas)->bounds(), IsRect(5, 5, 80, 40));
    EXPECT_THAT(ImageUtil::createTwoVertImages(atlas, "bar")->bounds(), IsRect(0, 0, 80, 20));
}

TEST_F(ImageTest, ASafeBatchRefusesAnotherPictureAndSparesItsAtlas) {
    const auto batch = ImageUtil::createMeshBatchSafe();
    batch->addMesh(*ImageUtil::createNewImage(atlas, "dot"));
    EXPECT_FAILS_WITH(batch->addMesh(*make<Image>(whiteTexture())),
                      "VornAPI Pelmora Error (MeshBatchSafe): MeshBatchnull is full");
    // The refused mesh leaves the batch as it was, and disposing of the batch does not touch the
    // atlas picture it drew from.
    EXPECT_EQ(batch->quads().size(), 1U);
    batch->dispose();
    EXPECT_NE(atlas->getTexture("dot")->picture(), nullptr);
}

TEST_F(ImageTest, DeepDisposeTakesATreeApartFromTheTop) {
    std::string order;
    const auto add = [&](Sprite& parent, char name) {
        auto child = parent.addChild(make<Sprite>());
        // `name` is copied into the listener because the parameter is gone by the time the notice
        // fires.
        child->removedFromStageEvent.addListener([&order, name] { order += name; });
        return child;
    };
    const auto root = add(stage, 'r');
    add(*root, 'a');
    const auto branch = add(*root, 'b');
    const auto leaf = add(*branch, '1');
    add(*branch, '2');
    GraphUtils::deepDispose(root);
    GraphUtils::deepDispose(nullptr);
    // Children go from last to first, and a parent follows its own children. Being emptied while
    // still on the stage, each object gives its notice once.
    EXPECT_EQ(order, "21bar");
    EXPECT_FALSE(leaf->removedFromStageEvent.isListened());
}

TEST_F(ImageTest, ABundleSetsOnlyWhatItHolds) {
    DeviceAdapt::setScaleFactor(2);
    const auto dot = ImageUtil::createNewImage(atlas, "dot");
    dot->setAlpha(0.5);
    // scaleX holds over the common scale, so the dot is 10 wide and 20 high; the position is
    // halved to (50, 25).
    Transform::set(*dot, Transform{.x = 100, .y = 50, .scale = 2, .scaleX = 1}.flipY());
    EXPECT_THAT(dot->bounds(), IsRect(50, 25, 10, 20));
    // `false` leaves x unadapted at 100, while the size is still halved to 30 by 40. The y that
    // was not given stays at 25.
    Transform::set(*dot, Transform::create(100, {}, false).setSize(60, 80));
    EXPECT_THAT(dot->bounds(), IsRect(100, 25, 30, 40));
    EXPECT_EQ(dot->alpha(), 0.5);
}

TEST_F(ImageTest, ObjectsChangeParentsWithoutAJump) {
    const auto dot = ImageUtil::createNewImage(atlas, "dot", 7, 9, 3, 3);
    EXPECT_FAILS_WITH(Transform::stretchToScreen(*dot, 100, 80), "Object must be added to stage");
    const auto root = stage.addChild(make<Sprite>());
    root->setScale(0.5);
    const auto zoomed = root->addChild(make<Sprite>());
    zoomed->setPosition(30, 40);
    zoomed->setScale(2);
    root->addChild(dot);
    const Rect before = dot->getBounds(nullptr);

    // Inside `zoomed` the dot gets position ((7 - 30) / 2, (9 - 40) / 2) = (-11.5, -15.5) and
    // scale 1.5, which leaves it unmoved on the stage.
    Transform::changeParent(*dot, *zoomed);
    EXPECT_EQ(dot->parent(), zoomed.get());
    EXPECT_EQ(dot->getBounds(nullptr), before);
    // The offset counts in the units of the dot's parent: -11.5 + 1 = -10.5, and -10.5 * 2 + 30 =
    // 9 in `root`.
    EXPECT_EQ(Transform::getLocalCoordinates(*root, *dot, {1, 0}), (Point{9, 9}));

    Transform::stretchToScreen(*dot, 100, 80);
    // The size holds in the space of `root`; on the stage, at half scale, it comes to 50 by 40.
    EXPECT_THAT(dot->getBounds(root.get()), IsRect(0, 0, 100, 80));
}

} // namespace
} // namespace pelmora
