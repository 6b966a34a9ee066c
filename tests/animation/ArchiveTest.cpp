#include "LibraryFixture.h"
#include "animation/archive/LibraryLoader.h"
#include "desktop/Pixels.h"
#include "display/AssetManager.h"
#include "host/DiskFolder.h"
#include "support/TemporaryFolder.h"

#include <minizip/zip.h>

namespace pelmora {
namespace {

using testing::HasSubstr;

struct ArchiveTest : LibraryFixture {
    // The order of these members matters: the files below are made from the description and from
    // png(), which writes into this folder.
    TemporaryFolder folder;
    std::shared_ptr<LibraryLoader> loader = make<LibraryLoader>();
    json description = document({movie("m", {R"({"ref": "bar"})"}, "isStaticMovie")});
    // A sound archive: the faults below are each one change to it. The loader has no use of its
    // own for notes.txt and hands it on through fileLoaded.
    std::map<std::string, std::string> files{{"library.json", description.dump()},
                                             {"version", "2"},
                                             {"md5", "x"},
                                             {"atlas.png", png()},
                                             {"notes.txt", "hello"}};

    // Opaque white, large enough for the "bar" region, which ends at x = 50 and y = 20.
    [[nodiscard]] std::string png() const {
        savePng({64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)}, folder.path() / "atlas.png");
        return DiskFolder(folder.path()).read("atlas.png").value();
    }

    // Starts a new zip at every call. The map is sorted, so entries are written in the order of
    // their names, which the test of unpacked sizes relies on.
    [[nodiscard]] std::string archive() const {
        zipFile zip = zipOpen((folder.path() / "library.zip").c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : files) {
            zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION);
            zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
            zipCloseFileInZip(zip);
        }
        // Closing writes the archive's directory, so the file can be read back only after this.
        zipClose(zip, nullptr);
        return DiskFolder(folder.path()).read("library.zip").value();
    }

    // A failed future holds an exception_ptr instead, so the cast throws and fails the test.
    std::shared_ptr<LibraryKapra> libraryOf(const std::shared_ptr<Future>& future) {
        host.runUntil([&] { return future->isComplete(); }, 1);
        return std::any_cast<std::shared_ptr<LibraryKapra>>(future->result());
    }

    // Gives a text even when nothing failed, so that a mismatch reads clearly.
    std::string errorOf(const std::shared_ptr<Future>& future) {
        host.runUntil([&] { return future->isComplete(); }, 1);
        return future->isFailure() ? messageOf(std::any_cast<std::exception_ptr>(future->result())) : "no failure";
    }
};

TEST_F(ArchiveTest, ALoadByAddressUsesTheArchivesOwnDescriptionAndAtlases) {
    description["textureGroups"][0]["atlases"][0]["file"] = "atlas@2x.png";
    files["library.json"] = description.dump();
    // Moves the real picture to the new name and leaves junk under the old one, so the load
    // succeeds only if the loader follows the description.
    files["atlas@2x.png"] = std::exchange(files["atlas.png"], "never decoded");
    host.web().serve("files.test", [&](const WebRequest&) { return WebResponse{200, archive()}; });
    std::vector<std::string> others;
    loader->fileLoaded.connect([&](const ZipEntry& entry) { others.push_back(entry.name + "=" + entry.bytes); });

    const auto library = libraryOf(loader->loadURL("https://files.test/library.zip"));
    // The "@2x" in the file name halves the 40 by 20 of "bar".
    EXPECT_THAT(library->createMovie("m")->bounds(), IsRect(0, 0, 20, 10));
    EXPECT_THAT(others, testing::ElementsAre("notes.txt=hello"));
    const auto texture = library->getImageTexture("dot");
    // These textures came out of the archive, so disposing the library releases their pictures
    // too.
    library->dispose();
    EXPECT_EQ(texture->picture(), nullptr);

    EXPECT_THAT(errorOf(LibraryLoader::loadURL("https://nowhere.test/a.zip", nullptr)),
                HasSubstr("Cannot load https://nowhere.test/a.zip"));
}

// The archive's description would not parse, so success shows that it was left alone. The asset
// manager given is empty, hence no texture for "dot", although the archive holds an atlas.
TEST_F(ArchiveTest, AGivenDescriptionAndAssetManagerTakeThePlaceOfTheArchives) {
    files["library.json"] = "never parsed";
    const auto library =
        libraryOf(loader->loadBytes(archive(), make<AssetManager>(), std::make_shared<json>(description)));
    EXPECT_TRUE(library->containsAnimation("m"));
    EXPECT_EQ(library->getImageTexture("dot"), nullptr);
}

TEST_F(ArchiveTest, EachFaultFailsTheFutureWithItsCause) {
    // Set after the files were packed from the older description, so only the row that dumps it
    // again sees this format.
    description["textureFormat"] = "atf";
    // Each row names a file, its new content, or nothing to leave the file out, and a part of the
    // expected message.
    const std::vector<std::tuple<std::string, std::optional<std::string>, std::string>> faults{
        {"version", "3", "Zip is version 3 but the code needs 2"},
        {"library.json", std::nullopt, "library.json missing from zip 11"},
        {"library.json", "{}", "Required field 'frameRate'"},
        {"library.json", std::string(100'000, '[') + std::string(100'000, ']'), "nested too deeply"},
        {"library.json", description.dump(), "\"atf\" format"},
        {"atlas.png", std::nullopt, "Expected an atlas 'atlas.png', but it wasn't in the zip"},
        {"atlas.png", "scribble", "no PNG or JPEG"},
    };
    const auto sound = files;
    for (const auto& [name, content, message] : faults) {
        // Starts each row from the sound files, so that faults do not add up.
        files = sound;
        files.erase(name);
        if (content) {
            files[name] = *content;
        }
        EXPECT_THAT(errorOf(loader->loadBytes(archive())), HasSubstr(message));
    }

    files = sound;
    // Connected after the loop, which shares this loader. An exception from a handler also ends up
    // in the future.
    loader->pngAtlasLoaded.connect([] { throw std::runtime_error("no texture today"); });
    EXPECT_EQ(errorOf(loader->loadBytes(archive())), "no texture today");
}

// Every third position is tried twice. A cut there drops at least three bytes and must fail.
// Flipping the byte's bits must only let the future complete, since a changed byte may be one that
// does not affect the load.
TEST_F(ArchiveTest, ATruncatedArchiveFailsAndNoDamagedByteCrashes) {
    const std::string whole = archive();
    for (std::size_t position = 0; position + 2 < whole.size(); position += 3) {
        EXPECT_THAT(errorOf(loader->loadBytes(whole.substr(0, position))), HasSubstr("zip")) << position;
        std::string damaged = whole;
        damaged[position] = static_cast<char>(~damaged[position]);
        const auto future = loader->loadBytes(damaged);
        EXPECT_TRUE(host.runUntil([&] { return future->isComplete(); }, 1)) << position;
    }
}

// Each entry stays under the limit of 1000, but 600 and 600 make 1200, so the second one fails.
TEST_F(ArchiveTest, UnpackedSizesAreBoundedAllTogether) {
    files = {{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}};
    EXPECT_FAILS_WITH(readZip(
                          archive(), [](const ZipEntry&, ZipProgress) {}, 1000),
                      "The zip archive unpacks to too many bytes at 'b'");
}

} // namespace
} // namespace pelmora
