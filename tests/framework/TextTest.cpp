/*
 * Checks the layout of bitmap-font text by measured bounds: anchoring, squeezing, line spacing,
 * shadows, wrapping and device scaling. The fixture registers a tiny font under the game's font
 * name, so expected rectangles can be worked out by counting letters. Tests build a text through
 * the TextUtil helpers, change it where needed, then compare bounds, format or child positions.
 * Tests that change the device scale factor do so before creating the text they measure, because
 * positions and limits are converted on the way in.
 */
#include "display/text/BitmapFont.h"
#include "framework/display/Transform.h"
#include "framework/text/SmartTextField.h"
#include "framework/text/TextUtil.h"
#include "framework/text/VornTextField.h"
#include "support/FrameworkFixture.h"

namespace pelmora {
namespace {

using namespace TextUtil;

/// At size 20 a letter is 10 wide and 10 high, in the middle of a line 20 high.
struct TextTest : FrameworkFixture {
    // The yoffset of 5 centres the 10 high glyph in the 20 high line. Just the space and H exist,
    // so the tests can tell a missing glyph from a present one.
    TextTest() {
        display().registerFont("RequenaPro", std::make_shared<BitmapFont>(whiteTexture(), R"(
            <font><info size="20"/><common lineHeight="20"/><chars>
              <char id="32" xadvance="10"/><char id="72" width="10" height="10" yoffset="5" xadvance="10"/>
            </chars></font>)"));
    }

    static std::string letters(std::size_t count) { return std::string(count, 'H'); }
};

TEST_F(TextTest, ATextHangsFromItsAnchorAndIsSqueezedOnlyPastItsLimit) {
    // Four letters are 40 wide. Centred on x 100 they start at 80; right-aligned with a limit of
    // 20 they are squeezed to 20 and also start at 80. The height stays 20, so the squeeze is
    // horizontal.
    const auto boundsOf = [](HAlign align, double limit) {
        return createTxt(Point{100, 30}, "HHHH", REQUENA_PRO, 20, WHITE, align, limit)->bounds();
    };
    EXPECT_THAT(boundsOf(HAlign::Left, NO_LIMIT), IsRect(100, 30, 40, 20));
    EXPECT_THAT(boundsOf(HAlign::Center, 40), IsRect(80, 30, 40, 20));
    EXPECT_THAT(boundsOf(HAlign::Right, 20), IsRect(80, 30, 20, 20));
    EXPECT_THAT(createTxtCentred(Point{100, 30}, "HHHH", REQUENA_PRO, 20)->bounds(), IsRect(80, 30, 40, 20));
    DeviceAdapt::setScaleFactor(2);
    // Factor 2 halves the anchor to (50, 15) and the limit from 40 to 20, while the font size
    // stays 20. The 40 wide text is therefore squeezed to half its width.
    EXPECT_THAT(boundsOf(HAlign::Left, 40), IsRect(50, 15, 20, 20));
}

TEST_F(TextTest, LineSpacingDependsOnFontAndFactor) {
    // The factor is set before the text is created because the leading is worked out from it at
    // creation.
    const auto leadingOf = [](int factor, std::string_view font, std::string_view rule) {
        DeviceAdapt::setScaleFactor(factor);
        return createTxtNew(0, 0, "H", font, 20, HAlign::Left, NO_LIMIT, BLACK, rule)->format().leading;
    };
    EXPECT_EQ(leadingOf(4, REQUENA_PRO, DEFAULT_LEADING), -10);
    EXPECT_EQ(leadingOf(2, REQUENA_PRO, DEFAULT_LEADING), -40);
    // At factor 2 the first number of the rule applies; at factor 1 no number does, and the
    // leading is 0. A rule with a single number gives 0 at factor 4.
    EXPECT_EQ(leadingOf(2, REQUENA_PRO, "3:7"), 3);
    EXPECT_EQ(leadingOf(4, REQUENA_PRO, "3"), 0);
    EXPECT_EQ(leadingOf(1, REQUENA_PRO, "3:7"), 0);
    EXPECT_EQ(leadingOf(2, "Verdana", DEFAULT_LEADING), 0);
}

TEST_F(TextTest, BlocksAreCentredOnTheirOriginAndKeepEmptyLines) {
    // Three lines of 20 plus two gaps of 5 make 70, so the top is at -35. Dropping the empty
    // middle line would give 45.
    EXPECT_THAT(getTextSprite("HHHH\n\nHH", REQUENA_PRO, 20, WHITE, 5)->bounds(), IsRect(-20, -35, 40, 70));

    const auto title = getDoubleTextSprite("HHHH\nHH", REQUENA_PRO, 20, WHITE, 0x9F025F, 2, 8, 20);
    // Two lines of 20 and a gap of 2 make 42, centred from -21; the back text hanging 8 lower
    // stretches the bounds to 50. The limit of 20 squeezes the 40 wide line.
    EXPECT_THAT(title->bounds(), IsRect(-10, -21, 20, 50));
    // Children 2 and 3 are the back and front of the second line. The back has the lower index, so
    // it is drawn beneath.
    const auto back = std::dynamic_pointer_cast<TextField>(title->getChildAt(2));
    EXPECT_EQ(back->format().color, 0x9F025FU);
    EXPECT_EQ(back->position(), (title->getChildAt(3)->position() + Point{0, 8}));
}

TEST_F(TextTest, AShadowFollowsItsTextButKeepsItsColour) {
    const auto text = createTextWithShadow(10, 10, "H", REQUENA_PRO, 20);
    text->setText("HHHH");
    Transform::set(*text, {.color = 0xFF0000, .textMaxWidth = 20});
    // The shadow sits 6 below the text, hence y 16. It must take both the new string and the
    // limit, or it would be 10 or 40 wide instead of 20.
    EXPECT_THAT(text->getChildAt(0)->bounds(), IsRect(10, 16, 20, 20));
    EXPECT_EQ(text->backTextField->format().color, BLACK);
    EXPECT_EQ(text->backTextField->alpha(), 0.3);
    EXPECT_EQ(text->frontTextField->format().color, 0xFF0000U);
}

TEST_F(TextTest, NamesAreCutByLetter) {
    // The first name has 14 characters, counting the space, and fits. These letters take two bytes
    // each in UTF-8, so a limit counted in bytes would cut it too early or split a letter.
    EXPECT_EQ(getCutText("Олександра Кос"), "Олександра Кос");
    EXPECT_EQ(getCutText("Олександра Коса"), "Олександра Кос..");
    // Line breaks need no glyph of their own, whereas a letter absent from the font makes the
    // whole text unfit for it.
    EXPECT_TRUE(hasGlyphs("H\r\nH", REQUENA_PRO));
    EXPECT_FALSE(hasGlyphs("Hé", REQUENA_PRO));
}

TEST_F(TextTest, SelfFittingTextsFitAgainAfterEachChange) {
    const auto plain = createVornTxt(100, 0, letters(10), REQUENA_PRO, 20, HAlign::Right, 50);
    EXPECT_THAT(plain->bounds(), IsRect(50, 0, 50, 20));
    // The shorter text must drop the earlier squeeze: 20 wide at full scale, with its right edge
    // still at 100.
    plain->setText("HH");
    EXPECT_THAT(plain->bounds(), IsRect(80, 0, 20, 20));

    const auto smart = newText("H", 20);
    smart->applyMaxWidth(50, 0.8).setText(letters(10));
    // Ten letters are 100 wide, so fitting 50 needs a scaleX of 0.5. The height shrinks just
    // enough to keep the ratio of the two scales at 0.8: 0.5 / 0.8 = 0.625.
    EXPECT_EQ((Point{smart->scaleX(), smart->scaleY()}), (Point{0.5, 0.625}));
    smart->setText(letters(20));
    EXPECT_DOUBLE_EQ(smart->width(), 50);
    // An unacceptable proportion is reported on the console with the start of the text, while
    // switching auto scale on a text without word wrap fails outright.
    smart->applyMaxWidth(50, 0.4);
    EXPECT_TRUE(console.has("wrong maxProportionDifference in SmartTextField: 0.4 inside HHH"));
    EXPECT_FAILS_WITH(smart->setAutoScale(false), "This should be used only for word wrap textfield");
}

TEST_F(TextTest, WrappedTextAlignsItsGlyphsNotItsBox) {
    // Seven characters need 70, so a width of 40 breaks the text at the space into two lines of
    // 30.
    const auto smart = newTextWithWordWrap("HHH HHH", 20, 40, 300);
    smart->applyShadow().alignPivot(HAlign::Right, VAlign::Bottom);
    const auto glyphsOf = [&](int child) {
        const auto field = std::dynamic_pointer_cast<TextField>(smart->getChildAt(child));
        return field->matrix().apply(field->textBounds());
    };
    // The glyphs, 30 wide in a box of 40, must end exactly at the pivot; aligning the box would
    // leave the gap visible. Child 0 is the shadow, 6 lower than the text in child 1.
    EXPECT_NEAR(glyphsOf(1).right(), 0, 1e-9);
    EXPECT_NEAR(glyphsOf(1).bottom(), 0, 1e-9);
    EXPECT_NEAR(glyphsOf(0).bottom(), 6, 1e-9);
    EXPECT_EQ(glyphsOf(1).width, 30);
}

TEST_F(TextTest, AnAdaptableTextIsNotAdaptedTwice) {
    DeviceAdapt::setScaleFactor(2);
    const auto smart = newText("H", 20);
    smart->isAdaptable = true;
    // Factor 2 turns (100, 40) into (50, 20). Converting it a second time would give (25, 10).
    EXPECT_EQ(smart->applyTransform(Transform::create(100, 40)).position(), (Point{50, 20}));
}

} // namespace
} // namespace pelmora
