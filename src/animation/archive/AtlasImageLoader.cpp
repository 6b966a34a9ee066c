/*
 * Decodes pictures from memory, an installed file or an address. Each source becomes an executor
 * task that obtains its bytes and ends in `decode`, which asks the host for the picture and
 * reports success or failure from a callback. The tasks and callbacks hold the loader, so a caller
 * may drop it as soon as it has the future.
 */
#include "animation/archive/AtlasImageLoader.h"

#include "animation/archive/Download.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <stdexcept>

namespace pelmora {

namespace {

using Success = Executor::Success;
using Failure = Executor::Failure;

// A null executor gives the task a new one, so it does not queue behind other loads.
std::shared_ptr<Future> submit(const std::shared_ptr<Executor>& executor, Executor::CallbackForm task) {
    return (executor ? executor : make<Executor>())->submit(std::move(task));
}

} // namespace

std::shared_ptr<Future> BaseLoader::loadFromBytes(std::string bytes, const std::shared_ptr<Executor>& exec) {
    return submit(exec, [self = shared(this), bytes = std::move(bytes)](Success onSuccess, Failure onFailure) {
        self->decode(bytes, std::move(onSuccess), std::move(onFailure));
    });
}

// The file is read when the task runs, not at the call, so a missing file shows up as a throw
// inside the task.
std::shared_ptr<Future> BaseLoader::loadFromClass(std::string path, const std::shared_ptr<Executor>& exec) {
    return submit(exec, [self = shared(this), path = std::move(path)](Success onSuccess, Failure onFailure) {
        auto bytes = platform().storage->application().read(path);
        if (!bytes) {
            throw std::runtime_error("Cannot read " + path);
        }
        self->decode(std::move(*bytes), std::move(onSuccess), std::move(onFailure));
    });
}

std::shared_ptr<Future> BaseLoader::loadFromUrl(std::string url, const std::shared_ptr<Executor>& exec) {
    return submit(exec,
                  [self = shared(this), url = std::move(url)](const Success& onSuccess, const Failure& onFailure) {
                      // The task returns before the answer arrives, so the callback copies the
                      // loader and both outcome functions.
                      downloadBytes(
                          url, [=](const std::string& bytes) { self->decode(bytes, onSuccess, onFailure); }, onFailure);
                  });
}

// A null picture is how the host reports bytes it cannot decode. Otherwise `handleSuccess` lets
// the subclass choose the type of the result.
void BaseLoader::decode(std::string bytes, Success onSuccess, Failure onFailure) {
    platform().graphics->decodePictureLater(
        std::move(bytes), [self = shared(this), onSuccess = std::move(onSuccess),
                           onFailure = std::move(onFailure)](std::shared_ptr<Picture> picture) {
            if (picture) {
                self->handleSuccess(onSuccess, std::move(picture));
            } else {
                onFailure(std::make_exception_ptr(std::runtime_error("The bytes are no PNG or JPEG picture")));
            }
        });
}

} // namespace pelmora
