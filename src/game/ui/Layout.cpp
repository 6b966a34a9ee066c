/*
 * Creates display objects and puts them in a parent at places written in design pixels. Those
 * places go through `adaptSize`, here or in the header's templates, so callers must not convert
 * them first. The make functions return an object without a parent; the add functions also place
 * it and return it for further changes. A null atlas or library is replaced where the object is
 * created.
 */
#include "game/ui/Layout.h"

#include "animation/MovieCreators.h"
#include "display/Display.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextUtil.h"
#include "game/app/AppContext.h"
#include "game/app/Application.h"
#include "game/app/Main.h"

namespace pelmora {

// The pivot moves first, so that the position then applies to the chosen point of the bounds
// rather than to the old pivot.
void anchor(DisplayObject& object, Point at, HAlign horizontal, VAlign vertical) {
    object.alignPivot(horizontal, vertical);
    object.setPosition(adaptSize(at));
}

void stretch(DisplayObject& object, double width, double height) {
    object.setWidth(adaptSize(width));
    object.setHeight(adaptSize(height));
}

// Multiplies the present scale, so a mirrored or already scaled object keeps its proportion: one
// 400 wide at a scale of 1, with a limit of 300, ends at 0.75. The height stays. The limit must be
// positive, as `NO_LIMIT` has no special meaning here.
void squeeze(DisplayObject& object, double maxWidth) {
    if (object.width() > adaptSize(maxWidth)) {
        object.setScaleX(object.scaleX() * adaptSize(maxWidth) / object.width());
    }
}

std::shared_ptr<Image> makeImage(const std::string& name, const std::shared_ptr<TextureAtlas>& atlas) {
    auto image = ImageUtil::createNewImage(atlas ? atlas : commonAtlas(), name);
    // The texture's name becomes the object's name too, as the symbol does in `makeStaticMovie`.
    image->setName(name);
    return image;
}

std::shared_ptr<Image> addImage(Sprite& parent, const std::string& name, Point topLeft, double scale,
                                const std::shared_ptr<TextureAtlas>& atlas) {
    auto image = addAt(parent, makeImage(name, atlas), topLeft);
    // This sets the scale outright, and on both axes; `addRow` in Frames.cpp relies on it before
    // it stretches or mirrors a piece.
    image->setScale(scale);
    return image;
}

std::shared_ptr<Image> addBackdrop(Sprite& parent, const std::string& name,
                                   const std::shared_ptr<TextureAtlas>& atlas) {
    auto image = parent.addChild(makeImage(name, atlas));
    // The stage's size is already in stage units, so it must not go through `adaptSize` as
    // `stretch` would do. The two axes are set separately, so the image's proportions may change.
    image->setWidth(Main::stageWidth);
    image->setHeight(Main::stageHeight);
    return image;
}

std::shared_ptr<StaticMovie> makeStaticMovie(const std::string& symbol, const std::shared_ptr<LibraryKapra>& library) {
    auto movie = ImageUtil::createStaticMovie(symbol, library ? library : app().animLib);
    movie->setName(symbol);
    return movie;
}

std::shared_ptr<StaticMovie> addStaticMovie(Sprite& parent, const std::string& symbol, Point at,
                                            const std::shared_ptr<LibraryKapra>& library) {
    return addAt(parent, makeStaticMovie(symbol, library), at);
}

std::shared_ptr<Movie> addLoopMovie(Sprite& parent, const std::string& symbol, Point at,
                                    const std::shared_ptr<LibraryKapra>& library) {
    auto movie = addAt(parent, ImageUtil::createLoopPlayMovie(symbol, library ? library : app().animLib), at);
    // A place in the parent only shows the movie; the clock is what advances it.
    globalClock().add(movie);
    return movie;
}

std::shared_ptr<TextField> makeText(const std::string& text, const TextStyle& style) {
    return TextUtil::createTxt(std::nullopt, text, TextGetter::mainType, style.size, style.color, style.align,
                               style.maxWidth);
}

std::shared_ptr<TextField> addText(Sprite& parent, const std::string& text, Point at, const TextStyle& style) {
    return addAt(parent, makeText(text, style), at);
}

std::shared_ptr<Sprite> makeTextBlock(const std::string& text, const BlockStyle& style) {
    return TextUtil::getTextSprite(text, TextGetter::mainType, style.size, style.color, style.rowSpacing,
                                   style.maxWidth);
}

std::shared_ptr<Sprite> addTextBlock(Sprite& parent, const std::string& text, Point center, const BlockStyle& style) {
    // Centring the finished block keeps its middle on the point however many rows the text takes.
    return addCentered(parent, makeTextBlock(text, style), center);
}

void playClick() {
    app().snd->playSound(Sound::ClickS);
}

} // namespace pelmora
