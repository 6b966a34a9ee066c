/*
 * Runs the whole asset build in a temporary folder over a few tiny SVG pictures, then checks the
 * files, the progress text or the error that comes out. A test writes its sheet, calls build() and
 * reads the output folder. Content, output, record and cache stay in place until the test ends, so
 * a second build() within one test starts from what the first left behind.
 */
#include "Builder.h"

#include "Places.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace pelmora::assets {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Counted as present further down, because as_wide keeps such a mark at the start of the texts as
// a character of its own.
constexpr char32_t BYTE_ORDER_MARK = 0xFEFF;

class AssetBuild : public testing::Test {
protected:
    void SetUp() override { writePaint("#ff0000"); }

    // Changes the look of whatever uses #block while the sheet that refers to it stays the same.
    void writePaint(const std::string& colour) {
        writeFile(content / "art/shared/paints.svg",
                  fmt::format(R"(<svg><defs><rect id="block" width="8" height="4" fill="{}"/></defs></svg>)", colour));
    }

    void writeSheet(const std::string& pictures) {
        writeFile(content / "art/menu/sheet.svg", "<svg>" + pictures + "</svg>");
    }

    /// Returns what the build said it was making.
    std::string build() {
        std::ostringstream progress;
        // Each call gets a new Cache object on the same folder, so a later build can only reuse
        // what is stored there.
        buildAssets({content, output, folder.path() / "record", GAME_TYPEFACE, PLAIN_TYPEFACE},
                    Cache(folder.path() / "cache"), progress);
        return progress.str();
    }

    TemporaryFolder folder;
    const Path content = folder.path() / "content";
    const Path output = folder.path() / "assets";
    // Takes its paint from paints.svg and goes into the story atlas as well. The space at the end
    // of the name must survive into the description, where the first test looks for it.
    const std::string shared =
        R"(<svg data-name="red " width="8" height="4" data-also="story"><use href="#block"/></svg>)";
    const std::string own =
        R"(<svg data-name="blue" width="6" height="6"><rect width="6" height="6" fill="#00f"/></svg>)";
};

TEST_F(AssetBuild, EachRegionHoldsItsPictureWithAnExtrudedBorderAtBothFactors) {
    writeSheet(shared + own);
    build();

    for (const auto& [stem, width] : {std::pair{"4x/menu/menu", 8}, {"2x/menu/menu", 4}, {"4x/story/story", 8}}) {
        pugi::xml_document description;
        ASSERT_TRUE(description.load_file((output / stem).concat(".xml").c_str()));
        const pugi::xml_node region = description.first_child().find_child_by_attribute("name", "red ");
        ASSERT_EQ(region.attribute("width").as_int(), width);
        const Bitmap page = Bitmap::unpack(readFile((output / stem).concat(".png")));
        // Reads one pixel beyond each edge. The border is 2 pixels at factor 4 and shrinks to 1 at
        // factor 2, so one is what all these pages have. For 2x/menu, x runs from -1 to 4 and y
        // from -1 to 2.
        for (int y = -1; y <= width / 2; ++y) {
            for (int x = -1; x <= width; ++x) {
                ASSERT_EQ(page.at(region.attribute("x").as_int() + x, region.attribute("y").as_int() + y), 0xFFFF0000);
            }
        }
    }
}

TEST_F(AssetBuild, OnlyWhatChangedIsMadeAgainAndWhatIsGoneIsRemoved) {
    writeSheet(shared + own);
    build();
    EXPECT_EQ(build(), "");

    writePaint("#00ff00");
    // Only red uses the changed paint. The menu page is put together again, but blue need not be
    // redrawn for it, and the common atlas has no part in the change.
    EXPECT_THAT(build(), AllOf(HasSubstr("Drawing red"), HasSubstr("menu.png"), Not(HasSubstr("blue")),
                               Not(HasSubstr("common"))));

    // Without red the story atlas is empty, so its page is no longer planned and the one from the
    // build before must go.
    writeSheet(own);
    build();
    EXPECT_FALSE(std::filesystem::exists(output / "4x/story/story.png"));
}

TEST_F(AssetBuild, ABadSheetFailsWithItsName) {
    // A sheet that cannot be parsed is reported with a line number, the other faults with the name
    // of the picture in brackets.
    const std::pair<std::string, std::string> cases[] = {
        {"<svg>", "sheet.svg:1"},
        {R"(<svg data-name="a" width="7" height="4"/>)", "sheet.svg (a): width and height must be even"},
        {R"(<svg data-name="a" width="8" height="4"><use href="#lost"/></svg>)",
         "sheet.svg (a): nothing has the id 'lost'"},
        {R"(<svg data-name="a" width="8" height="4" data-slice="4 0 4 0"/>)", "sheet.svg (a): data-slice"},
        {R"(<svg data-name="a" width="8" height="4" data-also="moon"/>)", "sheet.svg (a): there is no atlas 'moon'"},
        {own + own, "sheet.svg (blue): the atlas 'menu' has this name"},
    };
    for (const auto& [pictures, message] : cases) {
        writeSheet(pictures);
        EXPECT_THAT([&] { build(); }, testing::ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

TEST_F(AssetBuild, TheGameFontHasEveryLetterOfTheTexts) {
    build();
    pugi::xml_document font;
    ASSERT_TRUE(font.load_file((output / "fonts/RequenaPro.xml").c_str()));
    std::set<char32_t> glyphs{U'\n', U'\r', U'\t', BYTE_ORDER_MARK};
    for (const pugi::xml_node glyph : font.child("font").child("chars").children()) {
        glyphs.insert(glyph.attribute("id").as_uint());
    }

    // These are the real texts, not the fixture's content folder, which has none.
    const std::wstring texts = pugi::as_wide(readFile(Path(CONTENT_FOLDER) / "texts/localization.xml"));
    for (const wchar_t letter : std::set(texts.begin(), texts.end())) {
        EXPECT_TRUE(glyphs.contains(letter)) << "U+" << std::hex << static_cast<int>(letter);
    }
}

} // namespace
} // namespace pelmora::assets
