/*
 * Lays out a sheet from top to bottom and reports which button was chosen. The build passes a
 * running bottom edge through the poster, the texts and the buttons, each of which adds its
 * children to the card and returns where the next part starts. Only then is the card's height
 * known, so the frame is made last and slipped in beneath the rest. The finished card is shrunk if
 * needed and centred, and a touch lifted over a button sends that button's number through
 * chosenEvent.
 */
#include "standins/view/SheetView.h"

#include "display/Image.h"
#include "display/Shapes.h"
#include "display/text/TextField.h"
#include "standins/view/HouseArt.h"
#include "standins/view/SystemFont.h"

#include <cmath>

namespace pelmora {

namespace {

// The sizes below are in units of this design screen; px() turns them into surface pixels.
constexpr double DESIGN_WIDTH = 540;
constexpr double DESIGN_HEIGHT = 900;

constexpr double CARD_WIDTH = 468;
constexpr double CARD_RADIUS = 30;
constexpr double FRAME_WIDTH = 9;
constexpr double PADDING = 34;
constexpr double CONTENT_WIDTH = CARD_WIDTH - 2 * PADDING;
constexpr double GAP = 22;
constexpr double POSTER_HEIGHT = 290;
constexpr double TITLE_SIZE = 28;
constexpr double TEXT_SIZE = 19;
constexpr double BUTTON_HEIGHT = 56;
constexpr double BUTTON_GAP = 10;
// How far the edge-coloured base of a button shows below its face.
constexpr double BUTTON_LIP = 4;
constexpr double LABEL_SIZE = 20;
constexpr double OUTLINE = 2;

constexpr Color SHADE = 0x1E0F3A;
constexpr double SHADE_ALPHA = 0.66;
constexpr double PRESSED_ALPHA = 0.7;
constexpr Color TITLE_COLOR = 0xB5195C;
constexpr Color TEXT_COLOR = 0x6B2A48;

struct ButtonColors {
    Color top;
    Color bottom;
    Color edge;
    Color label;
};

constexpr ButtonColors MAIN_BUTTON{0x6CCB3E, 0x2F9A22, 0x1E6B18, WHITE};
constexpr ButtonColors PLAIN_BUTTON{0xFFFFFF, 0xFFE3EA, 0xE2679A, 0x8E1549};

} // namespace

// The tighter direction sets the scale, so the design screen fits in both. A surface of 1080 by
// 1920 allows 2 and 2.13, and gets 2.
SheetView::SheetView(Sheet sheet, const Rect& surface)
    : _sheet(std::move(sheet)),
      _surface(surface),
      _scale(std::min(surface.width / DESIGN_WIDTH, surface.height / DESIGN_HEIGHT)) {}

// Rounds each length by itself, so that edges fall on whole pixels. At a scale of 1.25 the frame's
// 9 units become 11 pixels, not 11.25.
double SheetView::px(double units) const {
    return std::round(units * _scale);
}

void SheetView::build() {
    Sprite::build();
    addChild(make<Quad>(_surface.width, _surface.height, SHADE))->setAlpha(SHADE_ALPHA);

    const auto card = addChild(make<Sprite>());
    double bottom = addPoster(*card, px(PADDING));
    bottom = addText(*card, bottom, _sheet.title, TITLE_SIZE, TITLE_COLOR);
    bottom = addText(*card, bottom, _sheet.text, TEXT_SIZE, TEXT_COLOR);
    // Options are numbered from 1, while the vector counts from 0; addButton() converts back.
    for (std::size_t i = 0; i < _sheet.options.size(); ++i) {
        bottom = addButton(*card, bottom, static_cast<int>(i) + 1);
    }
    // The last button has already left BUTTON_GAP below itself, so only the rest of the padding is
    // added.
    const double height = bottom + px(PADDING - BUTTON_GAP);
    addFrame(*card, height);

    // However long the text, the buttons stay on the screen.
    const double fit = std::min(1.0, (_surface.height - 2 * px(GAP)) / height);
    card->setScale(fit);
    // Centres the card by its shrunken size. On a surface of 540 by 900, a card 1070 high gets a
    // fit of 0.8 and becomes 856 high, which puts it at (83, 22).
    card->setPosition(std::round((_surface.width - px(CARD_WIDTH) * fit) / 2),
                      std::round((_surface.height - height * fit) / 2));
}

// Without an ad there is no poster, and the first text just moves down by half a frame. With one,
// at scale 1, the rim covers 400 by 290 and the poster inside it 392 by 282.
double SheetView::addPoster(Sprite& card, double top) const {
    if (!_sheet.isAd) {
        return top + px(FRAME_WIDTH) / 2;
    }
    const double rim = px(OUTLINE * 2);
    const Rect area{px(PADDING), top, px(CONTENT_WIDTH), px(POSTER_HEIGHT)};
    card.addChild(paintRoundedRect(area, rim * 1.5, ShapeFill::plain(PLAIN_BUTTON.edge)));
    card.addChild(makeHousePoster(area.width - 2 * rim, area.height - 2 * rim))->setPosition(area.x + rim, top + rim);
    return area.bottom() + px(GAP);
}

double SheetView::addText(Sprite& card, double top, const std::string& text, double size, Color color) const {
    // A missing text takes no room, not even its gap.
    if (text.empty()) {
        return top;
    }
    const auto field = card.addChild(makeSystemParagraph(text, px(CONTENT_WIDTH), px(size), color));
    field->setPosition(px(PADDING), top);
    // The field's height is known only once it has wrapped its text. Rounding it up keeps the next
    // part on a whole pixel.
    return top + std::ceil(field->height()) + px(GAP);
}

// Expects an option from 1 to the number of options, since it indexes the vector without a check.
double SheetView::addButton(Sprite& card, double top, int option) {
    const ButtonColors& colors = option == _sheet.mainOption ? MAIN_BUTTON : PLAIN_BUTTON;
    const std::string& text = _sheet.options[option - 1];
    const Rect face{0, 0, px(CONTENT_WIDTH), px(BUTTON_HEIGHT - BUTTON_LIP)};
    const double radius = face.height / 2;

    const auto button = card.addChild(make<Sprite>());
    button->setName(text);
    button->setPosition(px(PADDING), top);
    // The base is as high as the whole button and the face is 4 units shorter, so the base peeks
    // out below as a lip.
    button->addChild(paintRoundedRect({0, 0, face.width, px(BUTTON_HEIGHT)}, radius, ShapeFill::plain(colors.edge)));
    button->addChild(paintRoundedRect(face, radius, {colors.top, colors.bottom, colors.edge, px(OUTLINE)}));
    const Rect labelBox{radius * 0.7, px(BUTTON_LIP), face.width - radius * 1.4, face.height - 2 * px(BUTTON_LIP)};
    button->addChild(makeSystemLabel(text, labelBox, px(LABEL_SIZE), colors.label));

    button->touchEvent.addListener(this, [this, option](DisplayObject* touched, const Touch& touch) {
        // Measured in the button's own coordinates, so the card's shrinking does not matter. A
        // finger that slides off restores the opacity, and lifting it there chooses nothing.
        const bool isOver = touched->localBounds().contains(touch.locationIn(*touched));
        const bool isLifted = touch.phase == TouchPhase::Ended;
        const bool isDown = !isLifted && touch.phase != TouchPhase::Hover && touch.phase != TouchPhase::Cancelled;
        touched->setAlpha(isOver && isDown ? PRESSED_ALPHA : 1);
        // The opacity is already back to 1 when the handlers hear of the choice.
        if (isOver && isLifted) {
            chosenEvent.dispatch(option);
        }
    });
    return top + px(BUTTON_HEIGHT + BUTTON_GAP);
}

// Needs the finished height, so it runs after the contents are added. The fixed indices 0, 1 and 2
// push those contents up and stack shadow, pink frame and cream face below them.
void SheetView::addFrame(Sprite& card, double height) const {
    const double width = px(CARD_WIDTH);
    const double frame = px(FRAME_WIDTH);
    const auto shadow = paintRoundedRect({0, frame, width, height}, px(CARD_RADIUS), ShapeFill::plain(SHADE));
    shadow->setAlpha(0.4);
    card.addChildAt(shadow, 0);
    card.addChildAt(
        paintRoundedRect({0, 0, width, height}, px(CARD_RADIUS), {0xFF7FB0, 0xE02A76, 0x8E1549, px(OUTLINE)}), 1);
    // The inner radius is smaller by the frame's width, 21 against 30 units, so the frame keeps
    // its thickness around the corners.
    card.addChildAt(paintRoundedRect(Rect::fromEdges(frame, frame, width - frame, height - frame),
                                     px(CARD_RADIUS) - frame, {0xFFFAF0, 0xFFE4D2}),
                    2);
}

} // namespace pelmora
