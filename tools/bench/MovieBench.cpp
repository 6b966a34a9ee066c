// What the common library's symbols cost to make, play and release: the bot does little else.

#include "animation/MovieCreators.h"
#include "animation/library/LibraryLoaderSeparetly.h"
#include "display/AssetManager.h"
#include "framework/device/DeviceAdapt.h"
#include "headless/HeadlessHost.h"

#include <benchmark/benchmark.h>

namespace pelmora {
namespace {

// Brings up a headless host and loads the common atlas and the library description before a
// benchmark's loop begins, so that loading stays out of the timings. Each benchmark builds its
// own.
struct CommonLibrary {
    // Declared first, so it is constructed before the assets and destroyed after them and the
    // library.
    HeadlessHost host;
    std::shared_ptr<AssetManager> assets = make<AssetManager>();
    std::shared_ptr<LibraryKapra> library;

    CommonLibrary() {
        DeviceAdapt::setScaleFactor(2);
        assets->enqueue("assets/2x/common");
        assets->enqueue("assets/library.json");
        assets->loadQueue([this] { library = load(); });
        // loadQueue() reports through the callback, so the host has to run until that has set the
        // library.
        host.runUntil([this] { return library != nullptr; });
    }

    [[nodiscard]] std::shared_ptr<LibraryKapra> load() const {
        const auto atlas = assets->getTextureAtlas("common");
        const std::string* description = assets->getText("library");
        if (description == nullptr) {
            throw std::runtime_error("assets/library.json is missing");
        }
        return LibraryLoaderSeparetly::loadLibraryText(*description, atlas, DeviceAdapt::multiply());
    }
};

void loadLibrary(benchmark::State& state) {
    const CommonLibrary common;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's loop variable
        benchmark::DoNotOptimize(common.load());
    }
}

void makeAndDispose(benchmark::State& state, std::vector<std::string> (LibraryKapra::*symbolsOf)() const) {
    const CommonLibrary common;
    const auto symbols = (*common.library.*symbolsOf)();
    // One pass counts for as many iterations as there are symbols, which makes the reported time
    // that of one symbol: a pass over 40 symbols adds 40.
    while (state.KeepRunningBatch(std::ssize(symbols))) {
        for (const std::string& symbol : symbols) {
            common.library->createDisplayObject(symbol)->dispose();
            // Stands inside the timed loop, so its cost is part of the figure for each symbol.
            releaseParked();
        }
    }
}

void advanceMovie(benchmark::State& state) {
    const CommonLibrary common;
    // Made before the timed loop and kept through all passes, so each pass advances the movies
    // from where the last one left them.
    std::vector<std::shared_ptr<Movie>> movies;
    for (const std::string& symbol : common.library->movieSymbols()) {
        movies.push_back(common.library->createMovie(symbol));
    }
    while (state.KeepRunningBatch(std::ssize(movies))) {
        for (const auto& movie : movies) {
            movie->advanceTime(FRAME_TIME);
        }
    }
}

BENCHMARK(loadLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(makeAndDispose, movie, &LibraryKapra::movieSymbols);
BENCHMARK_CAPTURE(makeAndDispose, staticMovie, &LibraryKapra::staticMovieSymbols);
BENCHMARK(advanceMovie);

} // namespace
} // namespace pelmora
