/*
 * Runs the file finder, property lists, texture and frame caches, settings and audio on files
 * written into a fresh package folder. A test writes its input, sound or damaged, then asks the
 * shared service for it and checks the result together with the collected log lines. The texture
 * cache's byte count shows when a picture is decoded and when its memory is given back.
 * Relaunching drops the services and keeps the files, which is how lasting settings are told from
 * remembered ones.
 */
#include <SDL_hints.h>

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/MutableTexture.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/UserSettings.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "tests/engine/PackageFixture.h"

namespace tarvo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The sheet's picture decoded at four bytes a pixel, 3200 in all.
constexpr std::size_t kSheetBytes = 40 * 20 * 4;

std::string plist(const std::string& entries) {
    return "<plist><dict>" + entries + "</dict></plist>";
}

class Resources : public PackageFixture {
protected:
    Resources() {
        Image(40, 20, kWhite).savePng(m_folder + "sheet.png");
        // The one frame is smaller than its sheet, and its insets are given as left, top, right
        // and bottom.
        write("sheet.plist", plist(R"(<key>texture</key><string>sheet.png</string><key>frames</key><dict>
            <key>button.png</key><dict><key>rect</key><string>1 1 30 12</string>
                                       <key>insets</key><string>4 3 6 5</string></dict></dict>)"));
    }

    static TextureCache& textures() { return TextureCache::shared(); }
};

TEST_F(Resources, FilesAreFoundBySearchPathThenResolutionThenRoot) {
    FileFinder& files = FileFinder::shared();
    files.setSearchPaths({"first/", "second"});
    files.setResolutionOrder({"hd"});
    // The candidates are written from the weakest to the strongest, so each new file has to win
    // over all those before it. The resolution folder belongs inside the path's own folder, as in
    // first/ui/hd.
    for (const char* better : {"ui/a.txt", "second/ui/a.txt", "first/ui/a.txt", "first/ui/hd/a.txt"}) {
        write(better, better);
        EXPECT_EQ(files.read("ui/a.txt"), better);
    }
    // A name found nowhere comes back unchanged.
    EXPECT_EQ(files.fullPath("no_file.png"), "no_file.png");
}

TEST_F(Resources, WhatIsMissingShowsNothingAndIsReportedOnceUnlessTheNoticeIsOff) {
    EXPECT_EQ(create<Sprite>("lost.png")->size(), Size{});
    EXPECT_EQ(create<NineSlice>("lost.png")->size(), Size{});
    EXPECT_EQ(create<BitmapLabel>("1", "lost.fnt")->size(), Size{});
    FileFinder::shared().setMissingNotice(false);
    EXPECT_FALSE(FileFinder::shared().read("optional.json"));

    // The list of missing files is in alphabetical order and the log in the order of asking. The
    // second request for lost.png adds to neither, and the optional file appears in neither.
    EXPECT_THAT(FileFinder::shared().missing(), ElementsAre("lost.fnt", "lost.png"));
    EXPECT_THAT(m_log, ElementsAre(HasSubstr("lost.png"), HasSubstr("lost.fnt")));
}

TEST_F(Resources, APropertyListKeepsItsOrderAndNesting) {
    write("menu.plist", plist(R"(<key>z</key><integer>7</integer><!-- note --><key>a</key>
                                 <array><true/><string>x &amp; y</string></array>)"));
    const Ref<DictionaryObject> list = readPropertyList("menu.plist");
    ASSERT_TRUE(list);
    // File order is kept: sorted by key, "a" would come first.
    EXPECT_EQ(list->entries().front().key, "z");
    EXPECT_EQ(intOf(list->find("z")), 7);
    // A <true/> element reads as the number 1.
    EXPECT_EQ(intOf(as<ArrayObject>(list->find("a"))->at(0)), 1);
    EXPECT_EQ(textOf(as<ArrayObject>(list->find("a"))->at(1)), "x & y");
}

TEST_F(Resources, AMalformedSheetIsRefusedWithOneLineThatSaysWhy) {
    std::string deep = "<key>k</key>";
    for (const char* tag : {"<array>", "</array>"}) {
        // All 100 opening tags come first and then as many closing ones, so the text is well
        // formed and only its depth is at fault.
        for (int i = 0; i < 100; ++i) deep += tag;
    }
    const std::pair<std::string, const char*> cases[] = {
        {"<plist><dict>", "mismatch"},
        {"<plist><array/></plist>", "no <dict>"},
        {plist("<key>k</key>"), "lacks its value"},
        {plist("<string>v</string>"), "lacks its <key>"},
        {plist("<key>k</key><blob/>"), "<blob>"},
        {plist(deep), "too deeply"},
        {plist("<key>texture</key><string>../x.png</string><key>frames</key><dict/>"), "beside it"},
        {plist("<key>texture</key><string>x.png</string><key>frames</key><dict><key>f</key><dict/></dict>"),
         "rect"},
    };
    for (const auto& [text, reason] : cases) {
        m_log.clear();
        write("bad.plist", text);
        EXPECT_FALSE(FrameCache::shared().addSheet("bad.plist"));
        // Exactly one line is expected, and it has to name both the file and the reason.
        EXPECT_THAT(m_log, ElementsAre(AllOf(HasSubstr("bad.plist"), HasSubstr(reason))));
    }
}

TEST_F(Resources, AMalformedPictureIsRefusedWithOneLine) {
    std::string huge = *readFile(m_folder + "sheet.png");
    // In a PNG the width is a big-endian number at bytes 16 to 19, so a 1 here adds 65536 to the
    // 40.
    huge[17] = 1;  // in the width
    for (const std::string& bytes :
         {std::string(), std::string("no picture at all, but long enough"), huge}) {
        m_log.clear();
        write("bad.png", bytes);
        EXPECT_EQ(textures().load("bad.png"), nullptr);
        EXPECT_THAT(m_log, ElementsAre(HasSubstr("bad.png")));
    }
}

TEST_F(Resources, ASheetsPictureIsNotDecodedUntilPixelsAreWanted) {
    ASSERT_TRUE(FrameCache::shared().addSheet("sheet.plist"));
    // Adding a sheet reads only its list; the picture waits for the first drawing.
    EXPECT_EQ(textures().textureBytes(), 0);

    auto* button = create<NineSlice>("button.png");
    Renderer::shared().beginFrame({100, 100}, {100, 100});
    button->visit(Renderer::shared(), {});
    EXPECT_EQ(button->size(), Size(30, 12));
    // The insets 4 3 6 5 leave 30 - 4 - 6 = 20 by 12 - 3 - 5 = 4 for the middle.
    EXPECT_EQ(button->capInsets(), (Rect{{4, 3}, {20, 4}}));
    EXPECT_EQ(textures().textureBytes(), kSheetBytes);
    // Once drawn, the texture no longer keeps its pixels, yet its bytes are still counted.
    EXPECT_FALSE(button->texture()->hasPixels());
}

TEST_F(Resources, ATextureLivesExactlyAsLongAsTheCacheOrASpriteHoldsIt) {
    FrameCache::shared().addSheet("sheet.plist");
    // Held by a Ref so that the test decides exactly when the sprite dies.
    Ref<Sprite> sprite = createRef<Sprite>("button.png");
    textures().removeUnused();
    EXPECT_EQ(textures().find("sheet.png"), sprite->texture());

    // This ends only the cache's hold. The sprite still has the texture, so the bytes stay counted
    // until it is released.
    textures().remove("sheet.png");
    EXPECT_EQ(textures().find("sheet.png"), nullptr);
    EXPECT_EQ(textures().textureBytes(), kSheetBytes);
    sprite = nullptr;
    EXPECT_EQ(textures().textureBytes(), 0);

    // The sprite dies at the end of this statement, which leaves the cache as the last holder, and
    // removeUnused() then frees the texture.
    EXPECT_NE(createRef<Sprite>("button.png")->texture(), nullptr);
    textures().removeUnused();
    EXPECT_EQ(textures().textureBytes(), 0);
    FrameCache::shared().removeSheet("sheet.plist");
    EXPECT_EQ(FrameCache::shared().find("button.png"), nullptr);
}

TEST_F(Resources, AsynchronousLoadsCompleteInOrderInTheNextFrameEvenWhenTheyFail) {
    // Forty bytes keep the PNG's header but none of its pixel data, so the damage shows only when
    // the picture is decoded.
    write("cut.png", readFile(m_folder + "sheet.png")->substr(0, 40));
    Renderer::shared().useMemory();
    std::vector<std::string> ended;
    for (const std::string name : {"sheet.png", "lost.png", "cut.png"}) {
        // The name is captured by value because the callback runs after the loop variable is gone.
        textures().loadAsync(name, [&ended, name](Texture* texture) {
            ended.push_back(name + (texture && texture->hasPixels() ? " loaded" : " failed"));
        });
    }
    textures().waitForLoads();
    // Waiting finishes the loading work but calls nobody back; the callbacks belong to the next
    // tick.
    EXPECT_THAT(ended, IsEmpty());
    Stage::shared().tick(0);
    EXPECT_THAT(ended, ElementsAre("sheet.png loaded", "lost.png failed", "cut.png failed"));
}

TEST_F(Resources, AHitMaskIsReadFromItsBottomLeftCorner) {
    constexpr Color kMark{10, 20, 30, 40};
    Image image(3, 2, kWhite);
    // Row 0 is the top one here, while the mask counts y from the bottom, so in a picture 2 high
    // this pixel is found at y 1 to 2.
    image.at(2, 0) = kMark;
    image.savePng(m_folder + "mask.png");
    const auto* mask = create<MutableTexture>("mask.png");
    EXPECT_EQ(mask->pixelAt({2.5, 1.5}), kMark);
    EXPECT_EQ(mask->pixelAt({2, 0}), kWhite);
    // The right and top edges are already outside. The -0.5 must not be rounded towards zero, or
    // it would hit the first column.
    for (const Point outside : {Point{-0.5, 0}, {3, 0}, {0, 2}})
        EXPECT_EQ(mask->pixelAt(outside), kTransparent);
}

TEST_F(Resources, SettingsOutliveTheLaunchAndOnlyTheirOwnerCanReadThem) {
    // Outer blanks, markup characters, a line break, a tab and Chinese text all have to survive
    // being written as XML.
    const std::string awkward = " <a \"b\">\n\t关羽 ";
    UserSettings::shared().setBool("muted", false);
    UserSettings::shared().setInt("count", -3);
    UserSettings::shared().setFloat("volume", 0.8F);
    UserSettings::shared().setString("name", awkward);
    // The services start anew, so the values read below can only come from the file.
    launch();

    const UserSettings& settings = UserSettings::shared();
    // The default is the opposite of the stored value, so a lost setting would be noticed.
    EXPECT_FALSE(settings.getBool("muted", true));
    EXPECT_EQ(settings.getInt("count"), -3);
    EXPECT_EQ(settings.getFloat("volume"), 0.8F);
    EXPECT_EQ(settings.getString("name"), awkward);
    // Text that is no number gives the default.
    EXPECT_EQ(settings.getInt("name", 5), 5);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(m_folder + "home/settings.xml").permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(Resources, DamagedSettingsReadAsDefaults) {
    write("home/settings.xml", R"(<settings><setting key="count" value="4"/><sett)");
    // The count before the damage is complete, yet the file is refused as a whole, so the default
    // of 9 comes back and not 4.
    EXPECT_EQ(UserSettings::shared().getInt("count", 9), 9);
    EXPECT_THAT(m_log, ElementsAre(HasSubstr("settings.xml")));
}

TEST_F(Resources, SoundPlaysOnADeviceAndCarriesOnWithoutOne) {
    using namespace std::string_view_literals;
    // Four silent samples: mono, 8 bits, 8000 a second.
    write(
        "beep.wav",
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\4\0\0\0\x80\x80\x80\x80"sv);
    // Both rounds expect the same answers except from openDevice(), so a game without a sound
    // device needs no special handling.
    for (const auto& [driver, opens] : {std::pair{"absent", false}, {"dummy", true}}) {
        // Each round starts with a fresh audio service, and the driver has to be chosen before the
        // device is opened.
        launch();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        Audio& audio = Audio::shared();
        EXPECT_EQ(audio.openDevice(), opens);
        EXPECT_EQ(audio.playEffect("lost.wav"), 0);
        EXPECT_GT(audio.playEffect("beep.wav"), 0);
        // Pausing while nothing plays must not hold back the music started next.
        audio.pauseMusic();
        audio.playMusic("beep.wav", true);
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.playMusic("", true);
        EXPECT_FALSE(audio.isMusicPlaying());
    }
    // Neither the device that failed to open nor the lost sound file leaves a line in the log.
    EXPECT_THAT(m_log, IsEmpty());
}

}  // namespace
}  // namespace tarvo
