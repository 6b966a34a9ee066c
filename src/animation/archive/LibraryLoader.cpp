/*
 * Starts library loads and holds their settings. Each load gets an `ArchiveLoad` of its own, which
 * keeps this loader alive and does the reading inside a task of the executor. From memory the task
 * reads the archive directly; from an address it starts a download and reads in the callback.
 */
#include "animation/archive/LibraryLoader.h"

#include "animation/archive/ArchiveLoad.h"
#include "animation/archive/Download.h"

namespace pelmora {

// The new loader has no other owner, but the `ArchiveLoad` made by the member function holds it
// until the load is over.
std::shared_ptr<Future> LibraryLoader::loadBytes(std::string bytes, const std::shared_ptr<Executor>& executor,
                                                 double scaleFactor, std::shared_ptr<AssetManager> assetMan,
                                                 Description description) {
    return make<LibraryLoader>()
        ->setExecutor(executor)
        .setScaleFactor(scaleFactor)
        .loadBytes(std::move(bytes), std::move(assetMan), std::move(description));
}

std::shared_ptr<Future> LibraryLoader::loadURL(std::string url, const std::shared_ptr<Executor>& executor,
                                               double scaleFactor) {
    return make<LibraryLoader>()->setExecutor(executor).setScaleFactor(scaleFactor).loadURL(std::move(url));
}

std::shared_ptr<Future> LibraryLoader::loadBytes(std::string bytes, std::shared_ptr<AssetManager> assetMan,
                                                 Description description) {
    // Made at the call, not in the task, so the scale factor is taken now. The creator factory is
    // asked for only while the library is built, so replacing it before then still affects this
    // load.
    const auto load = make<ArchiveLoad>(shared(this), std::move(assetMan), std::move(description));
    return submit(
        [load, bytes = std::move(bytes)](const std::shared_ptr<FutureTask>& future) { load->read(bytes, future); });
}

std::shared_ptr<Future> LibraryLoader::loadURL(std::string url) {
    const auto load = make<ArchiveLoad>(shared(this), nullptr, nullptr);
    return submit([load, url = std::move(url)](const std::shared_ptr<FutureTask>& future) {
        // `read` throws for a bad archive, and here it runs after the task has returned. It
        // therefore needs `monitoredCallback` as its guard.
        downloadBytes(
            url, future->monitoredCallback([load, future](const std::string& bytes) { load->read(bytes, future); }),
            [future](const std::exception_ptr& error) { future->fail(error); });
    });
}

LibraryLoader& LibraryLoader::setExecutor(const std::shared_ptr<Executor>& executor) {
    _executor = executor;
    return *this;
}

LibraryLoader& LibraryLoader::setScaleFactor(double scaleFactor) {
    _scaleFactor = scaleFactor;
    return *this;
}

LibraryLoader& LibraryLoader::setGenerateMipMaps(bool generateMipMaps) {
    _generateMipMaps = generateMipMaps;
    return *this;
}

LibraryLoader& LibraryLoader::setCreatorFactory(std::shared_ptr<CreatorFactory> factory) {
    _creatorFactory = std::move(factory);
    return *this;
}

// Created on first use. Setting a null factory brings back the default one at the next call.
CreatorFactory& LibraryLoader::creatorFactory() {
    if (!_creatorFactory) {
        _creatorFactory = std::make_shared<CreatorFactoryImpl>();
    }
    return *_creatorFactory;
}

std::shared_ptr<Future> LibraryLoader::submit(Executor::FutureForm task) {
    // An executor that its owner has dropped counts as none, and the load gets a new one that runs
    // one task at a time.
    const auto executor = _executor.lock();
    return (executor ? executor : make<Executor>(1))->submit(std::move(task));
}

} // namespace pelmora
