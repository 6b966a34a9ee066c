// Built by the preset "fuzz", this is a libFuzzer program for the entry that PELMORA_FUZZ_ENTRY names. In every other
// build it feeds an entry the given cases and seeded mutations of them.

#include "base/Diagnostics.h"
#include "fuzz/Entries.h"
#include "fuzz/Mutation.h"
#include "fuzz/Sitting.h"

#include <algorithm>
#include <cstdlib>

#ifdef PELMORA_LIBFUZZER

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const pelmora::Entry& entry = []() -> const pelmora::Entry& {
        pelmora::setConsole([](std::string_view) {});
        const char* name = std::getenv("PELMORA_FUZZ_ENTRY");
        return pelmora::entryNamed(name != nullptr ? name : "");
    }();
    entry.feed({reinterpret_cast<const char*>(data), size});
    // Registered after the game's own statics were made, and so run before they go.
    [[maybe_unused]] static const int registered = std::atexit(&pelmora::Sitting::end);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    if (seed % 4 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    const std::string input = pelmora::mutated({data, data + size}, seed);
    const std::size_t kept = std::min(input.size(), maxSize);
    std::copy_n(input.begin(), kept, data);
    return kept;
}

#else

#include "host/DiskFolder.h"

#include <fmt/format.h>

#include <fstream>

namespace pelmora {
namespace {

void run(const Entry& entry, const DiskFolder& cases, std::uint64_t mutationCount, std::uint64_t firstSeed) {
    const std::vector<std::string> names = cases.list("");
    if (names.empty()) {
        throw std::runtime_error("there are no cases");
    }
    // A sanitizer ends the program on the spot, so the input is put down beforehand.
    const std::string lastInput = fmt::format("{}.last-input", entry.name);
    const auto feed = [&](const std::string& input) {
        std::ofstream(lastInput, std::ios::binary) << input;
        entry.feed(input);
    };
    fmt::print(stderr, "After a fault, its input is in {}\n", std::filesystem::absolute(lastInput).string());
    for (const std::string& name : names) {
        feed(cases.read(name).value());
        Sitting::end();
    }
    for (std::uint64_t seed = firstSeed; seed < firstSeed + mutationCount; ++seed) {
        feed(mutated(cases.read(names[seed % names.size()]).value(), seed));
    }
    Sitting::end();
    std::filesystem::remove(lastInput);
    fmt::print("{}: {} cases and {} mutations, no fault\n", entry.name, names.size(), mutationCount);
}

} // namespace
} // namespace pelmora

int main(int argc, char** argv) {
    using namespace pelmora;
    try {
        if (argc != 5) {
            throw std::runtime_error("the arguments are ENTRY CASES-FOLDER MUTATIONS SEED");
        }
        setConsole([](std::string_view) {});
        run(entryNamed(argv[1]), DiskFolder(argv[2]), std::stoull(argv[3]), std::stoull(argv[4]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pelmora-fuzz: {}\n", error.what());
        Sitting::end();
        return EXIT_FAILURE;
    }
}

#endif
