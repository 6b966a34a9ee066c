#pragma once

#include "animation/executor/Executor.h"

namespace pelmora {

class Picture;

/// A decoded picture.
class LoadedImage {
public:
    explicit LoadedImage(std::shared_ptr<Picture> picture) : _picture(std::move(picture)) {}

    /// Null after `unload`.
    [[nodiscard]] const std::shared_ptr<Picture>& bitmap() const { return _picture; }

    /// The same picture: the host keeps its pixels.
    [[nodiscard]] const std::shared_ptr<Picture>& bitmapData() const { return _picture; }

    void unload() { _picture = nullptr; }

private:
    std::shared_ptr<Picture> _picture;
};

/// Decodes pictures as tasks of an executor; without one, of a new executor with no limit.
class BaseLoader : public Object {
public:
    std::shared_ptr<Future> loadFromBytes(std::string bytes, const std::shared_ptr<Executor>& exec = nullptr);

    /// From a file that is installed with the game.
    std::shared_ptr<Future> loadFromClass(std::string path, const std::shared_ptr<Executor>& exec = nullptr);
    std::shared_ptr<Future> loadFromUrl(std::string url, const std::shared_ptr<Executor>& exec = nullptr);

protected:
    /// Completes a finished load.
    virtual void handleSuccess(const Executor::Success& onSuccess, std::shared_ptr<Picture> picture) = 0;

private:
    void decode(std::string bytes, Executor::Success onSuccess, Executor::Failure onFailure);
};

/// The loader whose futures succeed with a `LoadedImage`.
class AtlasImageLoader : public BaseLoader {
protected:
    void handleSuccess(const Executor::Success& onSuccess, std::shared_ptr<Picture> picture) override {
        onSuccess(LoadedImage(std::move(picture)));
    }
};

} // namespace pelmora
