/*
 * Command line for building the assets and drawing previews of them. Each subcommand binds its
 * options to one shared Arguments object and registers a callback; the work is done in those
 * callbacks, which run during the parse once the values are in place. The commands for symbols go
 * through withLibraries, which reads the library and hands over a Projector to draw with. Wrong
 * usage is answered by the parser, while failures of the work reach main as exceptions and end in
 * exit code 1.
 */
#include "Builder.h"
#include "Content.h"
#include "LibraryReader.h"
#include "Places.h"
#include "Preview.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace pelmora::assets {
namespace {

// Shared by all subcommands, of which exactly one runs. A field can differ in meaning: symbol
// names the one to draw for strip and still, but is a part of a name for strips.
struct Arguments {
    BuildPlaces places{CONTENT_FOLDER, {}, {}, GAME_TYPEFACE, PLAIN_TYPEFACE};
    Path cache = CACHE_FOLDER;
    Path sheet;
    std::string library;
    std::string symbol;
    int frame = 0;
    PreviewOptions preview;
};

/// Hands `work` each library that the arguments ask for (all when they name none), ready to be drawn.
void withLibraries(const Arguments& arguments,
                   const std::function<void(std::string_view, const Library&, Projector&)>& work) {
    const Content content(arguments.places.content);
    const Cache cache(arguments.cache);
    for (const LibraryHome& home : LIBRARIES) {
        if (arguments.library.empty() || arguments.library == home.name) {
            const Library library = readLibrary(content.sources(home), content.pictures(home.atlas));
            Projector projector(library, content.pictures(home.atlas), cache, arguments.preview);
            work(home.name, library, projector);
        }
    }
}

// Rejects an unknown name during parsing; withLibraries would otherwise match nothing and finish
// without a word.
CLI::Validator knownLibrary() {
    std::vector<std::string> names;
    names.reserve(LIBRARIES.size());
    for (const LibraryHome& home : LIBRARIES) {
        names.emplace_back(home.name);
    }
    return CLI::IsMember(names);
}

// Positional words are filled in the order of registration, so where a command calls this decides
// where the output stands: after library and symbol for strip and still, first for strips.
void addPreviewOptions(CLI::App& command, Arguments& arguments) {
    PreviewOptions& preview = arguments.preview;
    command.add_option("output", arguments.places.output, "Where to write")->required();
    command.add_option("--scale", preview.scale, "Pixels for each design pixel")->check(CLI::Range(0.01, 8.0));
    command.add_option("--frames", preview.stripFrames, "Frames in a strip")->check(CLI::Range(1, 200));
    command.add_option("--view", preview.view, "Left,top,width,height to show")->expected(4)->delimiter(',');
    command.add_option_function<std::string>(
        "--back",
        [&](const std::string& colour) {
            // The # is optional: without one, find gives npos, and npos + 1 wraps to 0, which
            // keeps the whole text.
            preview.background = std::stoul(colour.substr(colour.find('#') + 1), nullptr, 16);
        },
        "Background colour, #rrggbb");
}

void addBuildCommand(CLI::App& app, Arguments& arguments) {
    CLI::App& build = *app.add_subcommand("build", "Brings an asset folder up to date");
    build.add_option("output", arguments.places.output, "The asset folder")->required();
    build.add_option("record", arguments.places.record, "The file that remembers what is up to date")->required();
    build.callback([&] { buildAssets(arguments.places, Cache(arguments.cache), std::cout); });
}

void addSheetCommand(CLI::App& app, Arguments& arguments) {
    CLI::App& sheet = *app.add_subcommand("sheet", "Draws the pictures of a sheet side by side");
    sheet.add_option("sheet", arguments.sheet, "The SVG file")->required();
    addPreviewOptions(sheet, arguments);
    sheet.callback([&] {
        const SheetReader reader(arguments.places.content / "art/shared");
        // Only the direct parent folder counts: content/pictures/tree.svg is read as a single
        // picture, content/tree.svg as a sheet.
        const std::vector<Picture> pictures = arguments.sheet.parent_path().filename() == "pictures"
                                                  ? std::vector{reader.readSingle(arguments.sheet)}
                                                  : reader.readSheet(arguments.sheet);
        writeFile(arguments.places.output, contactSheet(pictures, Cache(arguments.cache), arguments.preview).png());
    });
}

void addSymbolCommand(CLI::App& app, Arguments& arguments, const std::string& name, const std::string& help,
                      const std::function<Bitmap(Projector&)>& draw) {
    CLI::App& command = *app.add_subcommand(name, help);
    command.add_option("library", arguments.library)->required()->check(knownLibrary());
    command.add_option("symbol", arguments.symbol)->required();
    addPreviewOptions(command, arguments);
    // draw is copied because the callback outlives this function's parameters; arguments belongs
    // to run and lives until parsing is done.
    command.callback([&arguments, draw] {
        withLibraries(arguments, [&](std::string_view, const Library&, Projector& projector) {
            writeFile(arguments.places.output, draw(projector).png());
        });
    });
}

void addStripsCommand(CLI::App& app, Arguments& arguments) {
    CLI::App& strips = *app.add_subcommand("strips", "Draws a film strip of every symbol into a folder");
    addPreviewOptions(strips, arguments);
    strips.add_option("--library", arguments.library, "Only this library")->check(knownLibrary());
    strips.add_option("--match", arguments.symbol, "Only symbols whose name holds this");
    strips.callback([&] {
        withLibraries(arguments, [&](std::string_view folder, const Library& library, Projector& projector) {
            for (const auto& [name, symbol] : library) {
                // An empty filter is found in every name, so without --match all symbols are
                // drawn.
                if (name.find(arguments.symbol) != name.npos) {
                    writeFile(arguments.places.output / folder / (name + ".png"), projector.strip(name).png());
                }
            }
        });
    });
}

int run(int count, char** words) {
    Arguments arguments;
    CLI::App app("Builds Pelmora's assets from the content folder, and shows them to those who draw them.");
    app.require_subcommand(1);
    // Lets --content and --cache stand after the subcommand too. Subcommands take this setting
    // over when they are added, so it must come first.
    app.fallthrough();
    app.add_option("--content", arguments.places.content, "The content folder");
    app.add_option("--cache", arguments.cache, "Where drawn pictures are kept")->envname("PELMORA_ASSET_CACHE");
    addBuildCommand(app, arguments);
    addSheetCommand(app, arguments);
    addSymbolCommand(app, arguments, "strip", "Draws a film strip of a symbol",
                     [&](Projector& projector) { return projector.strip(arguments.symbol); });
    addSymbolCommand(app, arguments, "still", "Draws one frame of a symbol",
                     [&](Projector& projector) { return projector.still(arguments.symbol, arguments.frame); });
    // Only still has a frame, and the subcommand must already exist, as get_subcommand throws for
    // an unknown name.
    app.get_subcommand("still")->add_option("--frame", arguments.frame)->check(CLI::NonNegativeNumber);
    addStripsCommand(app, arguments);
    // The callbacks run in here. For help or wrong usage the macro returns from run with the
    // parser's exit code.
    CLI11_PARSE(app, count, words);
    return 0;
}

} // namespace
} // namespace pelmora::assets

int main(int count, char** words) {
    try {
        return pelmora::assets::run(count, words);
    } catch (const std::exception& fault) {
        std::cerr << "error: " << fault.what() << '\n';
        return 1;
    }
}
