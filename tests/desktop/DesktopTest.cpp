/*
 * Checks the desktop host in two ways: the window by running the built program and reading its
 * output and exit status, and the device functions by calling them directly. Tests that need a
 * home get their own temporary folders, so nothing carries over between them.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "hosts/common/Locale.h"
#include "hosts/desktop/device/DesktopJava.h"
#include "hosts/desktop/device/Device.h"
#include "tests/support/system/Programs.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo {
namespace {

using testing::HasSubstr;

TEST(Window, OpensAndTakesARealClickAfterAResize) {
    const TempFolder home;
    // The virtual screen takes a free server number, so a display already in use does not get in
    // the way.
    const ProgramResult result =
        runProgram({"xvfb-run", "--auto-servernum", "--server-args=-screen 0 1920x1200x24",
                    sourcePath("tests/desktop/click_in_window.sh"), buildPath("bin/tarvo"), home.path()});
    EXPECT_THAT(result.out, HasSubstr("touch at 240 480"));
    EXPECT_EQ(result.status, 0) << result.out << result.err;
}

TEST(Window, WithoutADisplayTheGameSaysSo) {
    const TempFolder home;
    // env -i empties the environment, so a display that the tests themselves run on is not passed
    // to the game.
    const ProgramResult result = runProgram({"env", "-i", buildPath("bin/tarvo"), "--home", home.path()});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("no display"));
}

TEST(Device, LocalesMapToTheTextsThatTheGameKnows) {
    // The script outranks the region: zh-Hans-HK is simplified although zh-HK alone is
    // traditional. jam_JM shares its first two letters with Japanese and must still fall to
    // English.
    const std::pair<const char*, const char*> cases[] = {
        {"sc", "zh-Hans"},
        {"zh_CN.UTF-8", "zh-Hans"},
        {"zh-Hans-HK", "zh-Hans"},
        {"tc", "zh-Hant"},
        {"zh_TW.UTF-8", "zh-Hant"},
        {"zh-HK", "zh-Hant"},
        {"jp", "ja"},
        {"ja_JP.UTF-8", "ja"},
        {"en_HK.UTF-8", "en"},
        {"jam_JM", "en"},
        {"C", "en"},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_EQ(localeNamed(name).text, text) << name;
        EXPECT_EQ(localeNamed(name).language == DeviceLanguage::Japanese, std::string(text) == "ja") << name;
    }
}

TEST(Device, TheAddressIsMadeUpOncePerHomeAndKeptPrivate) {
    const TempFolder home;
    const TempFolder otherHome;
    const std::string address = deviceAddress(home.path());
    // A first byte of 02 marks a locally administered address of a single device, so it stays
    // apart from the addresses that makers assign.
    EXPECT_THAT(address, testing::MatchesRegex("02(:[0-9a-f]{2}){5}"));
    EXPECT_EQ(deviceAddress(home.path()), address);
    EXPECT_NE(deviceAddress(otherHome.path()), address);

    struct stat file {};
    ASSERT_EQ(stat((home / "device/address").c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & (S_IRWXG | S_IRWXO), 0U);
}

TEST(Device, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(isWebAddress("https://example.org/a?b=c;d"));
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(isWebAddress(url)) << url;
    }
}

TEST(Device, AMethodWithOtherTypesCountsAsMissing) {
    const TempFolder home;
    DesktopJava java(home.path(), "en");
    const std::string device = "com/orvex/TarvoQV/DeviceModule";
    // The last field stands for the result: getLocale is found when it is a string and not when it
    // is a number.
    EXPECT_TRUE(java.invoke({device, "getLocale", {}, std::string()}));
    EXPECT_FALSE(java.invoke({device, "getLocale", {}, 0}));
    EXPECT_FALSE(java.invoke({device, "openURL", {7}, {}}));
}

}  // namespace
}  // namespace tarvo
