/*
 * Bakes small content folders and checks what lands in the package and which faults are named. A
 * test writes its sources, bakes them and reads the results back as text, JSON or pixels. made()
 * fails the test on a fault and returns the paths that were made, so tests that expect faults call
 * run() instead. Content, package and cache last for the whole test, so a second bake meets what
 * the first one left.
 */
#include <filesystem>

#include "base/Crypto.h"
#include "tests/bake/BakeFixture.h"

namespace tarvo::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using Bake = BakeFixture;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

TEST_F(Bake, ASheetCollectsVariantsAndLibraryPartsFromAllAreas) {
    write("common/defs.svg",
          R"(<svg><defs><rect id="face" width="8" height="8" fill="{fill}"/></defs></svg>)");
    write("common/sheets/hud/buttons.svg", R"(<svg><svg width="8" height="8" insets="1 2 3 4">
        <variant id="red" fill="#f00"/><variant id="blue" fill="#00f"/><use href="#face"/></svg></svg>)");
    write("shop/sheets/hud/coin.svg", square("#0f0"));
    made();

    const std::string list = baked("res_hd/ui/hud.plist");
    // Blue comes first although red is declared first. It starts at 1 and covers 1 to 8; a
    // repeated edge pixel for each neighbour takes 9 and 10, so red starts at 11.
    EXPECT_THAT(
        list,
        HasSubstr(
            "blue.png</key><dict><key>rect</key><string>1 1 8 8</string><key>insets</key><string>1 2 3 4"));
    EXPECT_THAT(list, HasSubstr("red.png</key><dict><key>rect</key><string>11 1 8 8"));
    EXPECT_THAT(list, HasSubstr("coin.png"));
    const Image sheet = image("res_hd/ui/hud.png");
    EXPECT_EQ(sheet.at(9, 4), kBlue);  // each frame's edge is repeated outwards
    EXPECT_EQ(sheet.at(10, 4), kRed);
}

TEST_F(Bake, ATableJoinsItsAreasWithCommonFirstAndDefaultsFilledIn) {
    // The battle rows are written first, yet the common row must lead. Row 1 has an empty rare
    // cell and row 2 no such column, and both get the default 1. next points at row 2, which only
    // the battle file has, so references are checked against the joined table.
    write("battle/tables/item.tsv", "id\tnote\n2\tone\\ntwo\n");
    write("common/tables/item.tsv", "# a comment\n@rate\t0.5\nid\trare=1\tnext:item\n1\t\t2\n");
    made();
    EXPECT_EQ(json("download/json/item.json"), parsed(R"({"base": {"rate": "0.5", "base": [
        {"id": "1", "rare": "1", "next": "2", "note": ""}, {"id": "2", "rare": "1", "next": "", "note": "one\ntwo"}]}})"));
}

TEST_F(Bake, ALayoutIsStampedWithTheSheetsOfItsFramesAndInheritedStyles) {
    write("common/sheets/common/panel.svg", square("red"));
    write("hub/sheets/map/pin.svg", square("red"));
    write("hub/sheets/unused/other.svg", square("red"));
    write("theme.xml", R"(<theme><style name="a" frame="panel.png"/><style name="b" base="a"/></theme>)");
    // The Layer inside the XML comment is a decoy: the stamp belongs on the real root after it.
    // Style b names no frame and gets panel.png through its base, which brings in ui/common.plist.
    write("hub/layouts/x.ulay",
          R"(<!-- <Layer> --><Layer><Sprite frame="pin.png"/><NineSlice style="b"/></Layer>)");
    made();
    EXPECT_THAT(baked("res_hd/layout/x.ulay"),
                HasSubstr(R"(--><Layer sheets="ui/common.plist ui/map.plist"><Sprite)"));
}

TEST_F(Bake, AFontHasEachGlyphAsWideAsItsInk) {
    // Each character of glyphs is drawn with {glyph} set to it, so the bar for 3 is 3 wide. The
    // advance is ink plus spacing, 3 + 2 = 5 and 7 + 2 = 9; the 5 empty pixels at the left do not
    // count.
    write(
        "a/fonts/bars.svg",
        R"(<svg width="20" height="9" glyphs="37" spacing="2"><rect x="5" width="{glyph}" height="4"/></svg>)");
    made();
    const JsonValue font = json("res_hd/fnt/bars.fnt");
    EXPECT_EQ(font["lineHeight"].asInt(), 9);
    EXPECT_EQ(font["glyphs"]["3"]["advance"].asInt(), 5);
    EXPECT_EQ(font["glyphs"]["7"]["advance"].asInt(), 9);
}

TEST_F(Bake, OnlyWhatDependsOnAChangeIsMadeAgain) {
    const auto library = [](const std::string& fill) {
        return R"(<svg><defs><rect id="dot" width="4" height="4" fill=")" + fill + R"("/></defs></svg>)";
    };
    write("common/defs.svg", library("red"));
    write("a/pictures/dotted.svg", R"(<svg width="4" height="4"><use href="#dot"/></svg>)");
    write("a/sheets/s/one.svg", square("green"));
    write("a/sheets/s/two.svg", square("yellow"));
    made();
    EXPECT_THAT(made(), IsEmpty());

    // Only the picture draws from the library, so the sheet must be left alone.
    write("common/defs.svg", library("blue"));
    EXPECT_THAT(made(), ElementsAre("res_hd/dotted.png"));
    EXPECT_EQ(image("res_hd/dotted.png").at(1, 1), kBlue);

    write("a/sheets/s/two.svg", square("black"));
    EXPECT_THAT(made(), UnorderedElementsAre("res_hd/ui/s.png", "res_hd/ui/s.plist"));

    // The bytes are kept before the cache and the packaged image go, so the last run must draw the
    // sheet anew and arrive at the same file.
    const std::string fromCache = baked("res_hd/ui/s.png");
    std::filesystem::remove_all(m_folder / "cache");
    std::filesystem::remove(m_folder / "package/res_hd/ui/s.png");
    made();
    EXPECT_EQ(baked("res_hd/ui/s.png"), fromCache);
}

TEST_F(Bake, TheManifestFollowsTheDownloadFolderAndLostSourcesLoseTheirFiles) {
    write("a/files/download/note.txt", "hello");
    write("a/files/shipped.txt", "hello");
    made();
    const JsonValue before = json("download/manifest.json");
    // Paths are relative to the download folder, so package/download/note.txt is listed as
    // note.txt.
    EXPECT_THAT(before["data"].asArray(),
                testing::Contains(JsonValue(JsonObject{{"path", "note.txt"}, {"md5", md5Text("hello")}})));
    EXPECT_THAT(baked("download/manifest.json"), Not(HasSubstr("shipped")));

    std::filesystem::remove(m_folder / "content/a/files/download/note.txt");
    made();
    EXPECT_FALSE(fileExists(m_folder / "package/download/note.txt"));
    EXPECT_THAT(baked("download/manifest.json"), Not(HasSubstr("note.txt")));
    EXPECT_NE(json("download/manifest.json")["version"], before["version"]);
}

TEST_F(Bake, EachFaultNamesItsFileAndLineOnEveryRunAndSparesTheRest) {
    const struct {
        const char* file;
        const char* text;
        const char* fault;
    } cases[] = {
        {"layouts/x.ulay", "<Layer>\n<Sprite frame='no.png'/></Layer>", ":2: unknown frame \"no.png\""},
        {"layouts/x.ulay", "<Layer>\n\n<Sprite file='ui/no.png'/></Layer>", ":3: unknown file"},
        {"layouts/x.ulay", "<Layer style='no'/>", ":1: unknown style"},
        {"layouts/x.ulay", "<Layer><Include file='no'/></Layer>", ":1: unknown layout"},
        {"layouts/x.ulay", "<NUILableTTF text='no_key'/>", ":1: unknown text"},
        {"layouts/x.ulay", "<Layer>\n</Node>", ":2: "},
        {"tables/t.tsv", "id\tnext:[t]\n1\t0\n2\t1,3\n", ":3: unknown t \"3\""},
        {"tables/t.tsv", "id\n1\n1\n", ":3: t \"1\" is already defined"},
        {"tables/t.tsv", "id\n1\t2\n", ":2: 2 cells"},
        {"strings/s.tsv", "key\ten\tsc\ttc\tjp\nk\ta\tb\t\td\n", ":2: \"k\" lacks its tc text"},
        {"pictures/p.svg", "<svg width='4' height='4'><use href='#no'/></svg>", ":1: p uses the unknown #no"},
        {"pictures/p.svg", "<svg width='4' height='4' fill='{no}'/>", ":1: no value for {no}"},
        {"sheets/s/p.svg", "<svg width='4' height='9999'/>", ":1: p needs a width and a height"},
        {"pictures/p.svg", "<svg><svg id='../../p' width='4' height='4'/></svg>",
         ":1: res_hd/../../p.png lies outside"},
        {"effects/e.xml", "<e><effect id='e' duration='1'>\n<sprite part='no'/></effect></e>",
         ":2: unknown part"},
        {"effects/e.xml", "<e><effect id='e' duration='1'><play effect='e'/></effect></e>",
         ":1: an effect plays itself"},
        {"effects/e.xml", "<e><effect id='e' duration='1'><group scal='2'/></effect></e>",
         ":1: <group> has no attribute"},
        {"effects/e.xml", "<e><effect id='e' duration='1'><group x='1 z'/></effect></e>",
         ":1: \"z\" is not a number"},
        {"sounds/s.xml",
         "<s><instrument id='i'/><sound id='s'>\n<voice instrument='i' notes='H4'/></sound></s>",
         ":2: \"H4\" is not a note"},
    };
    for (const auto& [file, text, fault] : cases) {
        const std::string name = std::string("a/") + file;
        write(name, text);
        // This healthy file gets another text for each case, so finding that text in the package
        // shows it was copied in spite of the fault.
        write("a/files/sound.txt", fault);
        // The second round bakes unchanged sources, and the fault must be reported again.
        for (int round = 0; round < 2; ++round)
            EXPECT_THAT(run().faults, ElementsAre(HasSubstr(name + fault)));
        EXPECT_EQ(baked("res_hd/sound.txt"), fault);
        // The faulty file has to go, or its fault could join that of the next case, where exactly
        // one is expected.
        std::filesystem::remove(m_folder / ("content/" + name));
    }
}

TEST_F(Bake, AStageWithARoadDealsFromOneTroopToItsArmySize) {
    // With an armysize of 4 both ends, 1 and 4, are allowed; an empty cell is refused like a
    // number out of range.
    const struct {
        const char* armymin;
        bool refused;
    } cases[] = {{"0", true}, {"1", false}, {"4", false}, {"5", true}, {"-1", true}, {"", true}};
    for (const auto& [armymin, refused] : cases) {
        SCOPED_TRACE(armymin);
        // The second row is walked nowhere, as the endless tower's is.
        write("battle/tables/stagelist.tsv",
              std::string("id\tblock\tarmysize\tarmymin\n1\t3\t4\t") + armymin + "\n2\t0\t0\t0\n");
        const auto faults = run().faults;
        if (refused) {
            EXPECT_THAT(faults, ElementsAre(HasSubstr(std::string("battle/tables/stagelist.tsv:2: armymin \"") +
                                                      armymin + "\" is not from 1 to armysize \"4\"")));
        } else {
            EXPECT_THAT(faults, IsEmpty());
        }
    }
}

TEST_F(Bake, APlayedPieceIsCopiedDelayedAndStretched) {
    // at and x are spread over the count, so the second of two copies starts at 2 * 1/2 = 1 and
    // stands at x 100 * 1/2 = 50. for=2 stretches the one-second piece to two: its dot, due at .5,
    // comes 1 after the copy's start, at 2, and its remaining half second lasts 1.
    write("a/effects/parts/dot.svg", square("white"));
    write("a/effects/e.xml", R"(<effects>
        <piece id="drop" duration="1"><sprite part="dot" at=".5" y="10 0" color="#ff0000"/></piece>
        <effect id="rain" duration="4"><play effect="drop" count="2" at="0::2" for="2" x="0::100"/></effect>
    </effects>)");
    made();
    const JsonValue parts = json("download/effect/rain/rain.hanims")["parts"];
    ASSERT_EQ(parts.size(), 4U);
    // Each copy gives two parts, a holder and its dot, so parts 2 and 3 are the second copy.
    EXPECT_EQ(parts[2]["poses"], parsed("[[50, 0, 0, 1, 1, 255, 255, 255, 255]]"));
    EXPECT_EQ(parts[3]["parent"].asInt(), 2);
    EXPECT_EQ(parts[3]["start"].asDouble(), 2);
    EXPECT_EQ(parts[3]["life"].asDouble(), 1);
    EXPECT_EQ(parts[3]["poses"][15], parsed("[0, 5, 0, 1, 1, 255, 0, 0, 255]"));
    EXPECT_EQ(baked("download/effect/drop/drop.hanims"), "");
}

TEST_F(Bake, MusicIsInTuneAndExactlyAsLongAsItsNotes) {
    // At 120 beats a minute the two beats of A4:2 last one second, here 22050 samples of two
    // bytes.
    write("a/sounds/s.xml", R"(<sounds><instrument id="sine" levels="1" held="true"/>
        <music id="tone" tempo="120"><voice instrument="sine" notes="A4:2"/></music></sounds>)");
    made();
    const std::string wav =
        baked("res_hd/" +
              json("res_hd/json/localsound.json")["base"]["base"]["background_music"]["tone"].asString());
    constexpr std::size_t kHeader = 44;
    ASSERT_EQ(wav.size(), kHeader + 2 * 22050);
    // A4 is 440 Hz, so one second holds 440 waves, counted where the sign turns negative. The sign
    // is the top bit of a sample's second byte, so the loop starts with the second sample, at
    // kHeader + 3, and looks two bytes back to the one before.
    int waves = 0;
    const auto negative = [&](std::size_t at) { return (wav[at] & 0x80) != 0; };
    for (std::size_t high = kHeader + 3; high < wav.size(); high += 2)
        waves += negative(high) && !negative(high - 2);
    EXPECT_NEAR(waves, 440, 1);
}

}  // namespace
}  // namespace tarvo::bake
