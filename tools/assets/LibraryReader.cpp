/*
 * Builds a library of symbols from script lines in two passes: the first notes every symbol's name
 * and length, the second fills the symbols with layers. A 'layer' stays open in _layer while key
 * lines add to it, and the next command or the end of the script bakes it into its symbol; other
 * commands append their layers at once. Afterwards symbols without layers get a blank one, and
 * each symbol is searched for cycles. Faults raised as std::invalid_argument while a line is read
 * become a SourceError with that line's place.
 */
#include "LibraryReader.h"

#include "Motion.h"
#include "Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelmora::assets {
namespace {

using Words = std::span<const std::string>;

constexpr int MAX_FRAMES = 10 * 60 * FRAME_RATE;

// The fault's text is built before the call even when the condition holds, so whatever it mentions
// must be valid in both cases.
void expect(bool condition, const std::string& fault) {
    if (!condition) {
        throw std::invalid_argument(fault);
    }
}

int parseFrame(const std::string& word) {
    // The range is tested before rounding, which keeps the result within int and also turns away
    // NaN. Fractions go to the nearest frame, so 2.6 becomes 3.
    const double frame = parseNumber(word);
    expect(frame >= 0 && frame <= MAX_FRAMES, fmt::format("{} is not a possible frame", word));
    return static_cast<int>(std::lround(frame));
}

/// Replaces a stretched picture by its slices, of which only the middle ones stretch.
std::vector<Layer> cutIntoSlices(const Layer& whole, const Picture& picture) {
    const Shown& shown = whole.keyframes[0].shown;
    const auto [x, y, scaleX, scaleY, skewX, skewY, alpha] = shown.pose.values;
    expect(skewX == 0 && skewY == 0 && scaleX > 0 && scaleY > 0, "a panel cannot be turned or mirrored");
    // Gives the four cuts along one axis. Margins keep their size while there is room: length 100
    // with margins 10 and 20 gives 0, 10, 80, 100. When they don't fit they shrink alike: length
    // 10 with margins 8 and 12 gives 0, 4, 4, 10, and the empty middle is skipped below.
    const auto edges = [](double start, double length, int before, int after) {
        const double squeeze = std::min(1.0, length / std::max(1, before + after));
        return std::array{start, start + before * squeeze, start + length - after * squeeze, start + length};
    };
    const auto [left, top, right, bottom] = *picture.margins;
    // The pose places the pivot, so the scaled pivot is taken off to find the panel's left and top
    // edges.
    const std::array xs = edges(x - shown.pivot[0] * scaleX, picture.width * scaleX, left, right);
    const std::array ys = edges(y - shown.pivot[1] * scaleY, picture.height * scaleY, top, bottom);

    std::vector<Layer> slices;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Region region = picture.slice(column, row);
            const double width = xs[column + 1] - xs[column];
            const double height = ys[row + 1] - ys[row];
            if (width > 0 && height > 0) {
                // Each slice is a copy of the whole layer with its own region and scale. In a
                // picture 40 wide with margins 10 and 20, drawn 100 wide, the middle region of 10
                // must fill 70 and gets scale 7, while the outer ones keep 1.
                slices.emplace_back(whole).keyframes[0].shown = {
                    region.name, {{xs[column], ys[row], width / region.width, height / region.height, 0, 0, alpha}}};
            }
        }
    }
    return slices;
}

class Reader {
public:
    explicit Reader(const Pictures& pictures) : _pictures(pictures) {}

    Library read(const std::vector<Line>& lines) {
        // Symbols may show those that come later, so all names are learnt first.
        for (const auto step : {&Reader::declare, &Reader::readLine}) {
            for (const Line& line : lines) {
                try {
                    (this->*step)(line);
                } catch (const std::invalid_argument& fault) {
                    throw SourceError(line.place, fault.what());
                }
            }
        }
        // The last layer has no command after it to close it.
        endLayer();
        for (auto& [name, symbol] : _library) {
            if (symbol.layers.empty()) {
                // The blank layer lasts as long as the symbol, so an empty movie keeps its length.
                symbol.layers.push_back({"empty", NO_TINT, {{.duration = symbol.frames}}});
            }
            rejectCycles({name});
        }
        // The library is moved out, so a Reader serves for one read.
        return std::move(_library);
    }

private:
    void declare(const Line& line) {
        const Words words = line.words;
        if (words[0] != "movie" && words[0] != "static") {
            return;
        }
        const bool isStatic = words[0] == "static";
        expect(isStatic ? words.size() >= 2 : words.size() == 3, "expected 'movie NAME FRAMES' or 'static NAME'");
        const Symbol symbol{line.place, isStatic, isStatic ? 1 : parseFrame(words[2])};
        // parseFrame() accepts 0, which labels need, so a movie's length is checked here; 0.4 also
        // rounds to 0 and is refused.
        expect(symbol.frames > 0, "a movie needs a frame");
        const auto [first, isNew] = _library.emplace(words[1], symbol);
        expect(isNew, fmt::format("'{}' is already defined at {}", words[1], first->second.place));
    }

    void readLine(const Line& line) {
        const Words words = line.words;
        const std::string& command = words[0];
        // A line that begins with a digit, '-' or '.' is a key. It returns before endLayer(),
        // since the layer must stay open for further keys.
        if (command.find_first_of("0123456789-.") == 0) {
            addKey(words);
            return;
        }
        // This has to come before _symbolName changes, or the open layer would be baked with the
        // length of the next symbol and appended to it.
        endLayer();
        if (command == "movie" || command == "static") {
            _symbolName = words[1];
            // A static may name what it shows on its own line, which saves a 'put' below it.
            if (command == "static" && words.size() > 2) {
                append(bake(motion(words[2], words.subspan(2))));
            }
            return;
        }
        // symbol() would throw std::out_of_range without a current name, and read() gives a place
        // only to std::invalid_argument.
        expect(!_symbolName.empty(), fmt::format("'{}' comes before any 'movie' or 'static'", command));
        expect(words.size() >= (command == "layer" || command == "label" ? 3 : 2),
               fmt::format("cannot read '{}'", command));
        if (command == "layer") {
            _layer = motion(words[1], words.subspan(2));
        } else if (command == "put") {
            // The ref doubles as the layer's name, unless a name= option replaces it.
            append(bake(motion(words[1], words.subspan(1))));
        } else if (command == "panel") {
            addPanel(words.subspan(1));
        } else {
            expect(command == "label", fmt::format("unknown command '{}'", command));
            addLabel(parseFrame(words[1]), words[2]);
        }
    }

    void addKey(Words words) {
        expect(_layer && !symbol().isStatic, "a key belongs under a 'layer' of a movie");
        // Motion accepts any ref, so unknown ones must be caught here, before bake() looks up
        // their size.
        for (const std::string& word : words) {
            if (word.starts_with("ref=")) {
                checkRef(word.substr(4));
            }
        }
        _layer->addKey(parseNumber(words[0]), words.subspan(1));
    }

    void addPanel(Words words) {
        const auto picture = _pictures.find(words[0]);
        expect(picture != _pictures.end() && picture->second.margins, "a panel wants a picture with data-slice");
        // Copies are made first and then cut, so each copy becomes its own set of slices.
        for (const Layer& whole : bake(motion(words[0], words))) {
            append(cutIntoSlices(whole, picture->second));
        }
    }

    void addLabel(int frame, const std::string& label) {
        expect(frame < symbol().frames, fmt::format("the label '{}' lies after the last frame", label));
        Layer layer{label};
        // A label on frame 0 gets no leading keyframe, as that would last 0 frames. In a movie of
        // 40, a label on frame 10 gives a blank of 10 and a labelled keyframe of 30.
        if (frame > 0) {
            layer.keyframes.push_back({.duration = frame});
        }
        layer.keyframes.push_back({.index = frame, .duration = symbol().frames - frame, .label = label});
        append({layer});
    }

    void checkRef(const std::string& ref) {
        // Symbols are tried before pictures, here as in bake(), so both agree on what a shared
        // name means. Thanks to the first pass this also finds symbols that are defined further
        // down.
        const auto nested = _library.find(ref);
        if (nested == _library.end()) {
            expect(_pictures.contains(ref), fmt::format("no picture or symbol is called '{}'", ref));
        } else {
            expect(nested->second.isStatic || !symbol().isStatic, "a static symbol cannot show a movie");
        }
    }

    // Walks depth first through the symbols shown, with path holding the names from the start to
    // the current one. If a shows b and b shows a, the path is a, b when a turns up again, and the
    // fault is placed at b. No name enters the path twice, so the walk ends.
    void rejectCycles(std::vector<std::string> path) const {
        const Symbol& outer = _library.at(path.back());
        for (const Layer& layer : outer.layers) {
            for (std::string previous; const Keyframe& keyframe : layer.keyframes) {
                const std::string& ref = keyframe.shown.ref;
                // A run of keyframes with the same ref is followed once; exchange also updates
                // previous for refs that are skipped.
                if (std::exchange(previous, ref) == ref || !_library.contains(ref)) {
                    continue;
                }
                if (std::ranges::count(path, ref) > 0) {
                    throw SourceError(outer.place,
                                      fmt::format("'{}' shows itself (a symbol hides a picture of its name)", ref));
                }
                path.push_back(ref);
                rejectCycles(path);
                path.pop_back();
            }
        }
    }

    Motion motion(const std::string& name, Words refAndOptions) {
        checkRef(refAndOptions[0]);
        // The seed is the symbol's name and its number of layers so far, such as 'star 2', so a
        // rebuild draws the same lots. Inserting a layer earlier in the symbol changes the lots of
        // those after it.
        return {name, refAndOptions[0], refAndOptions.subspan(1),
                fmt::format("{} {}", _symbolName, symbol().layers.size())};
    }

    std::vector<Layer> bake(const Motion& layer) {
        return layer.bake(symbol().frames, [this](const std::string& ref) -> std::optional<std::array<double, 2>> {
            if (_library.contains(ref)) {
                // A symbol has no fixed size, so Motion leaves out the size option and takes its
                // origin as the default pivot.
                return std::nullopt;
            }
            const Picture& picture = _pictures.at(ref);
            return std::array{static_cast<double>(picture.width), static_cast<double>(picture.height)};
        });
    }

    void endLayer() {
        if (_layer) {
            append(bake(*_layer));
            _layer.reset();
        }
    }

    void append(const std::vector<Layer>& layers) { std::ranges::copy(layers, std::back_inserter(symbol().layers)); }
    Symbol& symbol() { return _library.at(_symbolName); }

    // Only referred to, so the pictures must outlive the Reader.
    const Pictures& _pictures;
    Library _library;
    std::string _symbolName;
    // The 'layer' that still takes keys; empty between layers.
    std::optional<Motion> _layer;
};

} // namespace

Library readLibrary(const std::vector<Path>& files, const Pictures& pictures) {
    return Reader(pictures).read(readScript(files));
}

} // namespace pelmora::assets
