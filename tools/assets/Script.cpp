/*
 * Turns animation sources into a flat list of plain lines. readScript cuts each file into words,
 * learns the defines of all files and only then expands the lines, so a `use` may stand before its
 * `define` or in another file. Expander recurses through `for` and `use` blocks, hands variables
 * down by copy and appends what remains to output in the order it is reached. Blocks are spans
 * into the cut lines, which must therefore stay unchanged until expansion ends.
 */
#include "Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <span>
#include <utility>

namespace pelmora::assets {
namespace {

constexpr int MAX_NESTING = 32;

using Lines = std::span<const Line>;
using Variables = std::map<std::string, std::string>;

/// Blanks separate words, except inside quotes and braces.
std::vector<std::string> cutWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    int braces = 0;
    for (const char letter : text) {
        if (letter == '"') {
            // Quotes only switch the mode and are dropped, whereas braces stay in the word for
            // substitute to work out.
            quoted = !quoted;
        } else if (quoted || braces > 0 || !std::isspace(static_cast<unsigned char>(letter))) {
            word += letter;
            braces += (letter == '{') - (letter == '}');
        } else if (!word.empty()) {
            words.push_back(std::exchange(word, {}));
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    // A colour handed to `use` or `for` starts like a comment.
    const auto comment = std::ranges::find_if(words, [&](const std::string& candidate) {
        // A colour is a later word whose first four characters are # or hex digits. `use box
        // #FF8800` keeps its colour, `#note` cuts off the rest of the line, and a line that starts
        // with #FF8800 is a comment.
        const bool colour =
            &candidate != words.data() && candidate.size() >= 4 &&
            candidate.find_first_not_of("#0123456789abcdefABCDEF") >= std::min<size_t>(candidate.size(), 4);
        return candidate.starts_with('#') && !colour;
    });
    words.erase(comment, words.end());
    return words;
}

// Works out an expression by recursive descent: sum calls product, product calls factor, and all
// read on from _position. The loops fold from the left, so 8-3-2 is 3, and 2+3*4 is 14.
class Arithmetic {
public:
    explicit Arithmetic(std::string text) : _text(std::move(text)) { std::erase(_text, ' '); }

    double value() {
        const double result = sum();
        if (_position != _text.size()) {
            throw std::invalid_argument(fmt::format("cannot work out '{}'", _text));
        }
        return result;
    }

private:
    bool take(char sign) {
        const bool found = _position < _text.size() && _text[_position] == sign;
        _position += found;
        return found;
    }

    double sum() {
        for (double result = product();;) {
            if (take('+')) {
                result += product();
            } else if (take('-')) {
                result -= product();
            } else {
                return result;
            }
        }
    }

    double product() {
        for (double result = factor();;) {
            if (take('*')) {
                result *= factor();
            } else if (take('/')) {
                result /= factor();
            } else {
                return result;
            }
        }
    }

    double factor() {
        if (take('-')) {
            return -factor();
        }
        if (take('(')) {
            const double result = sum();
            if (!take(')')) {
                throw std::invalid_argument(fmt::format("a bracket is left open in '{}'", _text));
            }
            return result;
        }
        const size_t start = _position;
        // The number runs to the next sign or bracket. A missing operand leaves an empty text,
        // which parseNumber refuses.
        _position = std::min(_text.find_first_of("+-*/()", start), _text.size());
        return parseNumber(std::string_view(_text).substr(start, _position - start));
    }

    std::string _text;
    size_t _position = 0;
};

// Variables go in first so that arithmetic can use them: with w as 40, `{$w/2+1}` becomes
// `{40/2+1}` and then 21.
std::string substitute(std::string word, const Variables& variables) {
    for (size_t start = word.find('$'); start != word.npos; start = word.find('$', start)) {
        const bool braced = word[start + 1] == '{';
        const size_t first = start + 1 + braced;
        size_t end = first;
        while (std::isalnum(static_cast<unsigned char>(word[end])) || word[end] == '_') {
            ++end;
        }
        const auto variable = variables.find(word.substr(first, end - first));
        if (variable == variables.end()) {
            throw std::invalid_argument(fmt::format("unknown variable in '{}'", word));
        }
        word.replace(start, end + braced - start, variable->second);
        start += variable->second.size();
    }
    // The last opening brace has no other one after it, so it is an innermost one; starting there
    // resolves nested braces from the inside out.
    for (size_t start = word.rfind('{'); start != word.npos; start = word.rfind('{')) {
        const size_t end = word.find('}', start);
        if (end == word.npos) {
            throw std::invalid_argument(fmt::format("a brace is left open in '{}'", word));
        }
        std::string result = fmt::format("{:.6f}", Arithmetic(word.substr(start + 1, end - start - 1)).value());
        // The fixed format has a point, so only decimals lose their zeros: 10.000000 becomes `10.`
        // and then 10, and 2.500000 becomes 2.5.
        result.erase(result.find_last_not_of('0') + 1);
        result.erase(result.find_last_not_of('.') + 1);
        word.replace(start, end + 1 - start, result);
    }
    return word;
}

/// The lines between the `define` or `for` that opens `lines` and its `end`.
Lines bodyOf(Lines lines) {
    // lines[0] must be the opening line: it raises depth to 1, nested blocks raise it further, and
    // the `end` that brings it back to 0 closes the block.
    int depth = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string& command = lines[index].words[0];
        depth += (command == "define" || command == "for") - (command == "end");
        if (depth == 0) {
            return lines.subspan(1, index - 1);
        }
    }
    throw SourceError(lines[0].place, "this block has no 'end'");
}

class Expander {
public:
    // Looks at block bodies too, so a `define` inside another block is known to all files. A name
    // can be taken only once across them.
    void learnDefines(Lines lines) {
        for (size_t index = 0; index < lines.size(); ++index) {
            const Line& line = lines[index];
            if (line.words[0] != "define") {
                continue;
            }
            if (line.words.size() < 2 || _defines.contains(line.words[1])) {
                throw SourceError(line.place, "'define' wants a name that is not taken");
            }
            _defines[line.words[1]] = {{line.words.begin() + 2, line.words.end()}, bodyOf(lines.subspan(index))};
        }
    }

    void expand(Lines lines, const Variables& variables, int depth) {
        for (size_t index = 0; index < lines.size(); ++index) {
            const Line& line = lines[index];
            const std::string& command = line.words[0];
            const Lines body = command == "define" || command == "for" ? bodyOf(lines.subspan(index)) : Lines();
            // Moves to the block's `end`, which the loop then steps over: after a `for` at 0 with
            // two body lines, work goes on at 4.
            index += command == "define" || command == "for" ? body.size() + 1 : 0;
            try {
                if (command != "define") {
                    expandLine(line, body, variables, depth);
                }
            } catch (const std::invalid_argument& fault) {
                throw SourceError(line.place, fault.what());
            }
        }
    }

    std::vector<Line> output;

private:
    struct Define {
        std::vector<std::string> parameters;
        Lines body;
    };

    // Takes a copy of the line because a body can be expanded many times, each with other
    // variables.
    void expandLine(Line line, Lines body, const Variables& variables, int depth) {
        std::vector<std::string>& words = line.words;
        for (std::string& word : words) {
            word = substitute(word, variables);
        }
        if (words[0] == "for") {
            if (words.size() < 4 || words[2] != "in") {
                throw std::invalid_argument("expected 'for NAMES in VALUES...'");
            }
            const std::vector<std::string> names = split(words[1], ',');
            for (const std::string& item : std::span(words).subspan(3)) {
                // With one name an item is used whole, commas included. `for x,y in 1,2 3,4` runs
                // the body with x=1, y=2 and then with x=3, y=4.
                expand(body, bind(variables, names, names.size() == 1 ? std::vector{item} : split(item, ',')), depth);
            }
        } else if (words[0] == "use") {
            if (words.size() < 2 || !_defines.contains(words[1]) || depth > MAX_NESTING) {
                throw std::invalid_argument("'use' wants the name of a 'define' that does not use itself");
            }
            const Define& define = _defines.at(words[1]);
            // Each `use` goes one level deeper, so the limit stops a define that reaches itself.
            // The body also sees the caller's variables, apart from those that its parameters
            // hide.
            expand(define.body, bind(variables, define.parameters, {words.begin() + 2, words.end()}), depth + 1);
        } else {
            output.push_back(std::move(line));
        }
    }

    // The map is copied, so bound names last only for the body and the caller's values are
    // untouched.
    static Variables bind(Variables variables, const std::vector<std::string>& names,
                          const std::vector<std::string>& values) {
        if (names.size() != values.size()) {
            throw std::invalid_argument(fmt::format("{} values for {} names", values.size(), names.size()));
        }
        for (size_t index = 0; index < names.size(); ++index) {
            variables[names[index]] = values[index];
        }
        return variables;
    }

    std::map<std::string, Define> _defines;
};

} // namespace

std::vector<Line> readScript(const std::vector<Path>& files) {
    std::vector<std::vector<Line>> sources;
    for (const Path& file : files) {
        std::vector<Line>& lines = sources.emplace_back();
        for (int number = 1; const std::string& text : split(readFile(file), '\n')) {
            // The number goes up before blank lines are dropped, so places match the source.
            if (Line line{fmt::format("{}:{}", file.string(), number++), cutWords(text)}; !line.words.empty()) {
                lines.push_back(std::move(line));
            }
        }
    }
    Expander expander;
    for (const std::vector<Line>& lines : sources) {
        expander.learnDefines(lines);
    }
    for (const std::vector<Line>& lines : sources) {
        expander.expand(lines, {}, 0);
    }
    return std::move(expander.output);
}

} // namespace pelmora::assets
