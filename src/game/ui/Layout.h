#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/text/TextField.h"
#include "framework/device/DeviceAdapt.h"

// The vocabulary of layout code. Every place and length here is in design pixels, of which the stage is 1536 wide:
//
//     addImage(*_panel, "diamondIcon", {74, 4});
//     addText(*_panel, price, {459, 320}, {.size = 48, .color = DARK_TEXT, .align = HAlign::Center, .maxWidth = 300});
//     addCentered(*_panel, star, {459, 180});

namespace pelmora {

class LibraryKapra;
class Movie;
class StaticMovie;
class TextureAtlas;

constexpr double DESIGN_WIDTH = 1536;
constexpr double NO_LIMIT = -1;

/// The colour of text on a cream panel.
constexpr Color DARK_TEXT = 0x933434;

/// A text in the game's font, which hangs from the top of its left edge, middle or right edge.
struct TextStyle {
    double size = 62;
    Color color = WHITE;
    HAlign align = HAlign::Left;
    double maxWidth = NO_LIMIT; ///< A wider text is squeezed.
};

/// Lines of text centred on one point.
struct BlockStyle {
    double size = 62;
    Color color = DARK_TEXT;
    double rowSpacing = 20;
    double maxWidth = NO_LIMIT;
};

/// Puts one point of an object's bounds, by default the middle of its top edge, at a place, and makes it the pivot.
void anchor(DisplayObject& object, Point at, HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top);

void stretch(DisplayObject& object, double width, double height);

/// Narrows an object to a width. One that fits is left as it is.
void squeeze(DisplayObject& object, double maxWidth);

/// Adds a child with its pivot, wherever that is, at a place.
template <class T>
std::shared_ptr<T> addAt(Sprite& parent, std::shared_ptr<T> child, Point at) {
    child->setPosition(adaptSize(at));
    return parent.addChild(std::move(child));
}

template <class T>
std::shared_ptr<T> addAnchored(Sprite& parent, std::shared_ptr<T> child, Point at, HAlign horizontal = HAlign::Center,
                               VAlign vertical = VAlign::Top) {
    anchor(*child, at, horizontal, vertical);
    return parent.addChild(std::move(child));
}

template <class T>
std::shared_ptr<T> addCentered(Sprite& parent, std::shared_ptr<T> child, Point at = {}) {
    return addAnchored(parent, std::move(child), at, HAlign::Center, VAlign::Center);
}

// None of these takes touches. No atlas means the common one, and no library the main one.

std::shared_ptr<Image> makeImage(const std::string& name, const std::shared_ptr<TextureAtlas>& atlas = nullptr);
std::shared_ptr<Image> addImage(Sprite& parent, const std::string& name, Point topLeft = {}, double scale = 1,
                                const std::shared_ptr<TextureAtlas>& atlas = nullptr);

/// Adds an image stretched over the whole stage.
std::shared_ptr<Image> addBackdrop(Sprite& parent, const std::string& name,
                                   const std::shared_ptr<TextureAtlas>& atlas = nullptr);

std::shared_ptr<StaticMovie> makeStaticMovie(const std::string& symbol,
                                             const std::shared_ptr<LibraryKapra>& library = nullptr);
std::shared_ptr<StaticMovie> addStaticMovie(Sprite& parent, const std::string& symbol, Point at = {},
                                            const std::shared_ptr<LibraryKapra>& library = nullptr);

/// Adds a movie that loops on the global clock until it leaves the stage.
std::shared_ptr<Movie> addLoopMovie(Sprite& parent, const std::string& symbol, Point at = {},
                                    const std::shared_ptr<LibraryKapra>& library = nullptr);

std::shared_ptr<TextField> makeText(const std::string& text, const TextStyle& style = {});
std::shared_ptr<TextField> addText(Sprite& parent, const std::string& text, Point at, const TextStyle& style = {});

std::shared_ptr<Sprite> makeTextBlock(const std::string& text, const BlockStyle& style = {});
std::shared_ptr<Sprite> addTextBlock(Sprite& parent, const std::string& text, Point center,
                                     const BlockStyle& style = {});

/// Plays the click with which every button's handler begins.
void playClick();

} // namespace pelmora
