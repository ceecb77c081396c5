// The Java side in real virtual machines, with every JNI call checked.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Classes/Constants/SceneId.h"
#include "base/BodyContainer.h"
#include "base/Crypto.h"
#include "engine/java/Platform.h"
#include "engine/scene/Stage.h"
#include "hosts/jni/JniJava.h"
#include "libs/others/AESCryptoiPhone/PqCryptor.h"
#include "server/LocalServer.h"
#include "tests/support/Scenario.h"
#include "tests/support/system/Programs.h"
#include "tests/support/system/TempFolder.h"

namespace tarvo {
namespace {

using testing::HasSubstr;
using testing::Not;

JNIEnv* createMachine() {
    std::string classPath = "-Djava.class.path=" + buildPath("lib/tarvo.jar");
    std::string checks = "-Xcheck:jni";
    std::string signals = "-XX:+AllowUserSignalHandlers";  // the local server ignores SIGPIPE
    JavaVMOption options[] = {{classPath.data()}, {checks.data()}, {signals.data()}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    JNI_CreateJavaVM(&machine, &env, &arguments);
    return static_cast<JNIEnv*>(env);
}

class EmbeddedJvm : public testing::Test {
protected:
    void SetUp() override {
        // A process can create one machine in its life.
        static JNIEnv* const env = createMachine();
        ASSERT_NE(env, nullptr);
        Platform::shared().javaSide = std::make_shared<JniJava>(env);
        testing::internal::CaptureStdout();
    }

    void TearDown() override {
        EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("WARNING")));
        shutDownServices();
    }
};

TEST_F(EmbeddedJvm, JavaAndOpenSslUndoEachOthersContainers) {
    const std::string text = R"({"name":"關羽"})";
    // Often enough for leaked local references to be noticed.
    for (int round = 0; round < 100; ++round) {
        ASSERT_EQ(unwrapBody(PqCryptor::encryptStringData(text), aesDecrypt), text);
        ASSERT_EQ(PqCryptor::decryptDataToString(*wrapBody(text, aesEncrypt, BodyPacking::Compressed)), text);
    }
    const std::string garbage(41, 'x');
    EXPECT_EQ(PqCryptor::decryptDataToString(garbage), garbage);
}

TEST_F(EmbeddedJvm, ValuesCrossUnchanged) {
    const std::string text("𠮷\0é", 7);
    EXPECT_EQ(callJava<std::string>("java/lang/System", "getProperty", std::string("unset"), text), text);
    EXPECT_EQ(callJava<std::string>("java/lang/Long", "toString", std::int64_t{4'294'967'176}), "4294967176");
    EXPECT_EQ(callJava<float>("java/lang/Math", "abs", -0.5F), 0.5F);
    EXPECT_EQ(callJava<bool>("java/lang/Boolean", "logicalXor", true, false), true);
}

TEST_F(EmbeddedJvm, WhatIsMissingOrThrowsGivesNothing) {
    EXPECT_FALSE(callJava("no/such/Class", "run"));
    EXPECT_FALSE(callJava("java/lang/Math", "noSuchMethod"));
    EXPECT_FALSE(callJava<int>("java/lang/Integer", "parseInt", std::string("x")));
    EXPECT_EQ(callJava<int>("java/lang/Integer", "parseInt", std::string("7")), 7);
}

// The game's debug log, after the steps that Main.java takes.
std::string playThroughLibrary(const server::LocalServer& server, const std::string& steps) {
    const TempFolder home;
    const ProgramResult result =
        runProgram({"java", "-Xcheck:jni", "-Dtarvo.verbose=true", "-Djava.library.path=" + buildPath("lib"),
                    "-jar", buildPath("lib/tarvo.jar"), home.path(), server.routerUrl()},
                   steps);
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, Not(HasSubstr("WARNING")));
    return result.err;
}

TEST(Library, RunsTheGameInsideAJavaMachine) {
    const TempFolder home;
    const server::LocalServer server(
        {.home = home.path(), .package = buildPath("package/"), .throwaway = true});
    const std::string log = playThroughLibrary(server, "wait 2 tap 1 1 background foreground wait 1");
    EXPECT_THAT(log, HasSubstr("umeng start melka_plat"));
    EXPECT_THAT(log, HasSubstr("notifications cancelled")) << "the game called the Java side back";
}

// Main.java taps pixels only, so the way is first walked on the desktop, where nodes can be found.
class RehearsedLibrary : public VeteranAtTitle {
protected:
    void rehearse(const char* selector, int patience = 2) {
        until(selector, patience);
        wait(1);
        const Node* node = find(selector);
        const Point point = node->toWorld(node->size().center());
        steps += fmt::format("wait {} tap {} {} ", patience, point.x, windowSize().height - point.y);
        tap(point);
    }

    std::string steps;
};

TEST_F(RehearsedLibrary, LogsInAndBuysGoldThroughTheExportedNatives) {
    constexpr int kUpdateSeconds = 40;
    rehearse("SelectServerItem #m_SelectBtn", 5);
    rehearse("SelectServerLayer #m_ConfirmBtn");
    rehearse("UIAnoncement #m_closeBtn", kUpdateSeconds);
    wait(1);
    if (isShown("HUDDailyReward")) rehearse("HUDDailyReward #m_ConfirmBtn");
    rehearse("#onGoShop");
    const int gold = data("user.gold").asInt();
    const std::size_t before = steps.size();
    rehearse("UIStore #m_chargeBtn");
    const std::string buy = steps.substr(before);

    // The channel holds an order up until the player answers: the first is cancelled. Of the next two, the
    // newer abandons the older, and it is the one paid and polled.
    const std::string log =
        playThroughLibrary(server(), steps + "wait 1 cancel " + buy + buy + "wait 1 pay wait 6");

    // The Java side has a channel account of its own, which only its login can have opened.
    const JsonValue player = server().playerTree(uid() + 1);
    ASSERT_TRUE(player.isObject()) << log;
    ASSERT_THAT(log, HasSubstr(fmt::format("running scene {}", static_cast<int>(SCENE_ID_MAIN))));

    EXPECT_EQ(player["user"]["gold"], gold + 60);
    EXPECT_EQ(player["user"]["vip"], 101);
    EXPECT_EQ(player["user"]["is_buy_gold"], 1);
    EXPECT_THAT(log, HasSubstr("umeng pay 6 3 600")) << "the reported payment was polled and confirmed";
    EXPECT_THAT(log, HasSubstr("order 2 left unpaid"));
    EXPECT_THAT(log, HasSubstr("order 3 abandoned for order 4"));
}

}  // namespace
}  // namespace tarvo
