#pragma once

#include "base/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class DisplayObject;
class Image;
class Movie;
class SampleMovie;
class StaticMovie;
class Texture;

/// A loaded animation library: it makes a fresh display object for a symbol whenever it is asked.
///
/// An unknown name or a symbol of the wrong kind throws, and so does everything but `isNamespaced` after `dispose`.
class LibraryKapra : public Object {
public:
    /// The movies that are neither static nor samples.
    [[nodiscard]] virtual std::vector<std::string> movieSymbols() const = 0;
    [[nodiscard]] virtual std::vector<std::string> staticMovieSymbols() const = 0;
    [[nodiscard]] virtual std::vector<std::string> imageSymbols() const = 0;
    [[nodiscard]] virtual bool isNamespaced() const = 0;

    virtual std::shared_ptr<Movie> createMovie(std::string_view symbol) = 0;
    virtual std::shared_ptr<StaticMovie> createStaticMovie(std::string_view symbol) = 0;
    virtual std::shared_ptr<SampleMovie> createSampleMovie(std::string_view symbol) = 0;

    /// The seconds after which a movie that is played once has reached its last frame.
    [[nodiscard]] virtual double playTime(std::string_view symbol) const = 0;

    [[nodiscard]] virtual bool containsAnimation(std::string_view name) const = 0;
    [[nodiscard]] virtual bool containsStaticMovie(std::string_view name) const = 0;

    virtual std::shared_ptr<Image> createImage(std::string_view symbol) = 0;

    /// Null when the atlas lacked it.
    [[nodiscard]] virtual std::shared_ptr<Texture> getImageTexture(std::string_view symbol) const = 0;

    virtual std::shared_ptr<DisplayObject> createDisplayObject(std::string_view name) = 0;

    /// Display objects made earlier keep working.
    virtual void dispose() = 0;
};

} // namespace pelmora
