/*
 * Builds the asset folder from the content folder and makes only what has changed. Plan lists
 * every output with a fingerprint and a function that yields its bytes. buildAssets compares the
 * fingerprints with the record of the last build, has the missing pictures drawn into the cache,
 * then writes the files and removes those no longer planned. The record is saved before the work
 * and again after it, so an interrupted build is taken up by the next.
 */
#include "Builder.h"

#include "Atlas.h"
#include "Content.h"
#include "Font.h"
#include "LibraryReader.h"

#include <fmt/format.h>

#include <fstream>
#include <iomanip>
#include <mutex>

namespace pelmora::assets {
namespace {

namespace fs = std::filesystem;

/// A file of the asset folder.
struct Output {
    /// Changes whenever the bytes would.
    std::string fingerprint;
    // Called only if the file has to be written, and then from a parallel job. It may refer to the
    // plan's own data, so the plan must still exist.
    std::function<std::string()> make;
    /// What `make` will ask the cache for, so that it can be drawn beforehand on all cores.
    std::vector<Picture> pictures;
};

struct Job {
    std::string title;
    std::function<void()> work;
};

// Spares reading the file, at the price that a new modification time counts as a change even if
// the bytes are the same. Throws if the file does not exist.
std::string stampOf(const Path& file) {
    return fmt::format("{}-{}", fs::file_size(file), fs::last_write_time(file).time_since_epoch().count());
}

/// Lists every output without making any.
class Plan {
public:
    Plan(const BuildPlaces& places, const Cache& cache) : _cache(cache), _content(places.content) {
        // Fonts come first because the page of the game font joins the common atlas and must be
        // there when that atlas is packed.
        addFonts(places);
        for (const std::string_view atlas : ATLASES) {
            addAtlas(std::string(atlas));
        }
        for (const LibraryHome& library : LIBRARIES) {
            addLibrary(library);
        }
        for (const Path& file : filesIn(places.content / "art/pictures", ".svg")) {
            addSingle(_content.reader().readSingle(file));
        }
        addCopy("localization.xml", places.content / "texts/localization.xml");
        addCopy("levels.xml", places.content / "levels.xml");
        for (const auto& [from, to] : {std::pair{"sounds/ogg", "sounds"}, {"music", "assets_android_only/ogg"}}) {
            for (const Path& file : filesIn(places.content / from, ".ogg")) {
                addCopy(to / file.filename(), file);
            }
        }
    }

    std::map<std::string, Output> outputs;

private:
    void addFonts(const BuildPlaces& places) {
        // The base puts capitals in the middle of the line.
        const Font game = makeFont({"RequenaPro", places.gameTypeface, 96, 120, 94, 1536});
        _content.add(game.page, "common");
        addText("fonts/RequenaPro.xml", game.description);

        const Font plain = makeFont({"Verdana", places.plainTypeface, 48, 60, 48, 768});
        addText("fonts/Verdana.xml", plain.description);
        addImage("fonts/Verdana.png", plain.page, [](const Bitmap& page) { return page.png(); });
    }

    void addAtlas(const std::string& name) {
        const Pictures& pictures = _content.pictures(name);
        // Plans nothing for an empty atlas, so the files it had in an earlier build are removed.
        if (pictures.empty()) {
            return;
        }
        const Atlas atlas(name, pictures);
        for (const int factor : {4, 2}) {
            const std::string stem = fmt::format("{0}x/{1}/{1}", factor, name);
            addText(stem + ".xml", atlas.description(factor));
            // The atlas is captured by value, as the local one is gone when this runs. Its
            // placements still refer to pictures in _content, which lives as long as the plan.
            Output& page = addCached(stem + ".png", atlas.fingerprint(), [this, atlas, factor] {
                const Bitmap whole = atlas.compose(_cache);
                return factor == 4 ? whole.png() : whole.halved().png();
            });
            for (const auto& [pictureName, picture] : pictures) {
                page.pictures.push_back(picture);
            }
        }
    }

    void addLibrary(const LibraryHome& home) {
        const Pictures& pictures = _content.pictures(home.atlas);
        const std::vector<Path> sources = _content.sources(home);
        // A library is quickly made and depends on much of this program, so a new program makes it anew.
        std::string recipe = stampOf("/proc/self/exe");
        for (const Path& source : sources) {
            recipe += digest(readFile(source));
        }
        for (const auto& [name, picture] : pictures) {
            for (const Region& region : picture.regions()) {
                // Only names and sizes count here, not the look of a picture, so a repaint leaves
                // the library as it is.
                recipe += fmt::format(" {} {} {}", region.name, region.width, region.height);
            }
        }
        outputs[std::string(home.file)] = {digest(recipe), [home, sources, &pictures] {
                                               const Library library = readLibrary(sources, pictures);
                                               return libraryJson(library, std::string(home.atlas), pictures);
                                           }};
    }

    // The name decides the place and format: "back" is made at both factors, the start pictures
    // become JPEGs, and the rest become PNGs.
    void addSingle(const Picture& picture) {
        const auto jpeg = [](const Bitmap& bitmap) { return bitmap.jpeg(); };
        if (picture.name == "back") {
            addImage("4x/back.jpg", picture, jpeg);
            addImage("2x/back.jpg", picture, [](const Bitmap& bitmap) { return bitmap.halved().jpeg(); });
        } else if (picture.name.starts_with("StartUp_")) {
            addImage("startup/" + picture.name + ".jpg", picture, jpeg);
        } else {
            addImage(picture.name + ".png", picture, [](const Bitmap& bitmap) { return bitmap.png(); });
        }
    }

    void addImage(const std::string& file, const Picture& picture, std::string (*encode)(const Bitmap&)) {
        // Copies the picture into the function, because the caller's may be a temporary, as it is
        // for those read by readSingle.
        addCached(file, picture.fingerprint, [=, this] { return encode(_cache.pixels(picture)); }).pictures = {picture};
    }

    Output& addCached(const std::string& file, const std::string& recipe, const std::function<std::string()>& make) {
        // The file name is part of the key because one recipe can serve several files: 4x/back.jpg
        // and 2x/back.jpg come from the same picture but differ in their bytes. The key is also
        // the output's fingerprint, which lets buildAssets ask the cache for the finished file.
        const std::string key = digest(file + recipe);
        return outputs[file] = {key, [=, this] { return _cache.fetch(key, make); }};
    }

    void addText(const std::string& file, const std::string& text) {
        outputs[file] = {digest(text), [text] { return text; }};
    }

    void addCopy(const Path& file, const Path& source) {
        // A missing source is no error: the output is not planned, and a copy from an earlier
        // build is removed.
        if (fs::exists(source)) {
            outputs[file.string()] = {stampOf(source), [source] { return readFile(source); }};
        }
    }

    const Cache& _cache;
    Content _content;
};

/// For each file of the output, the fingerprint that it was made from.
using Record = std::map<std::string, std::string>;

Record loadRecord(const Path& file) {
    Record record;
    std::ifstream stream(file);
    // Without a file the loop ends at once and the empty record makes everything count as changed.
    // The quotes allow spaces in names.
    for (std::string fingerprint, name; stream >> fingerprint >> std::quoted(name);) {
        record[name] = fingerprint;
    }
    return record;
}

void saveRecord(const Path& file, const Record& record) {
    std::ostringstream stream;
    for (const auto& [name, fingerprint] : record) {
        stream << fingerprint << ' ' << std::quoted(name) << '\n';
    }
    writeFile(file, stream.str());
}

void runWithProgress(const std::vector<Job>& jobs, std::ostream& progress) {
    std::mutex mutex;
    size_t done = 0;
    std::vector<std::function<void()>> reporting;
    reporting.reserve(jobs.size());
    for (const Job& job : jobs) {
        reporting.emplace_back([&] {
            // The work runs outside the lock, so jobs hold each other up only while they report. A
            // job that throws is not counted.
            job.work();
            const std::scoped_lock lock(mutex);
            progress << fmt::format("[{}/{}] {}", ++done, jobs.size(), job.title) << std::endl;
        });
    }
    runInParallel(reporting);
}

} // namespace

void buildAssets(const BuildPlaces& places, const Cache& cache, std::ostream& progress) {
    // Has to stay alive until the end, since the jobs below refer to its functions and pictures.
    const Plan plan(places, cache);
    Record before = loadRecord(places.record);
    Record after;
    std::map<std::string, Job> drawings;
    std::vector<Job> writings;
    for (const auto& [name, output] : plan.outputs) {
        const Path file = places.output / name;
        after[name] = output.fingerprint;
        // For a new file this adds an empty entry, which matches no fingerprint. A file that was
        // deleted by hand is made again even if its fingerprint is unchanged.
        if (before[name] == output.fingerprint && fs::exists(file)) {
            continue;
        }
        before[name] = "unfinished";
        writings.push_back({"Writing " + name, [file, &make = output.make] { writeFile(file, make()); }});
        for (const Picture& picture : output.pictures) {
            // Nothing needs drawing if the finished file is in the cache, even when the picture
            // itself is not.
            if (!cache.has(output.fingerprint) && !cache.has(picture.fingerprint)) {
                // Keyed by fingerprint, so a picture needed at both factors or in two atlases is
                // drawn once.
                drawings[picture.fingerprint] = {"Drawing " + picture.name, [&] { cache.pixels(picture); }};
            }
        }
    }
    // Should this build fail halfway, the next must trust none of the files that it set out to replace.
    saveRecord(places.record, before);

    std::vector<Job> drawingJobs;
    drawingJobs.reserve(drawings.size());
    for (const auto& [fingerprint, job] : drawings) {
        drawingJobs.push_back(job);
    }
    // Drawing is finished before writing starts, so that pages composed in parallel find their
    // pictures in the cache and do not draw the same one twice.
    runWithProgress(drawingJobs, progress);
    runWithProgress(writings, progress);
    // Goes through the old names, so only files that a build has recorded are removed; others in
    // the folder are left alone.
    for (const auto& [name, fingerprint] : before) {
        if (!after.contains(name)) {
            fs::remove(places.output / name);
        }
    }
    // Not reached if a step above throws, so the marks saved earlier remain and those files are
    // made again next time.
    saveRecord(places.record, after);
}

} // namespace pelmora::assets
