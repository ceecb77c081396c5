// The Java side in real virtual machines, with every JNI call checked.
#include <gmock/gmock.h>

#include "base/BodyContainer.h"
#include "base/Crypto.h"
#include "engine/java/Platform.h"
#include "hosts/jni/JniJava.h"
#include "libs/others/AESCryptoiPhone/PqCryptor.h"
#include "server/LocalServer.h"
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
std::string playThroughLibrary(const std::string& steps) {
    const TempFolder home;
    const server::LocalServer server(
        {.home = home.path(), .package = buildPath("package/"), .throwaway = true});
    const ProgramResult result =
        runProgram({"java", "-Xcheck:jni", "-Dtarvo.verbose=true", "-Djava.library.path=" + buildPath("lib"),
                    "-jar", buildPath("lib/tarvo.jar"), home.path(), server.routerUrl()},
                   steps);
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, Not(HasSubstr("WARNING")));
    return result.err;
}

TEST(Library, RunsTheGameInsideAJavaMachine) {
    const std::string log = playThroughLibrary("wait 2 tap 1 1 background foreground wait 1");
    EXPECT_THAT(log, HasSubstr("umeng start melka_plat"));
    EXPECT_THAT(log, HasSubstr("notifications cancelled")) << "the game called the Java side back";
}

}  // namespace
}  // namespace tarvo
