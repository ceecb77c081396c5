// The natives of the Java class Engine, which runs the game inside a virtual machine.
#include "Classes/GameApplication.h"
#include "base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Stage.h"
#include "hosts/common/GameSession.h"
#include "hosts/common/Locale.h"
#include "hosts/jni/JniJava.h"

using namespace tarvo;

namespace {

// The handle is the session's address as returned by start. It is valid from then until stop, and
// nothing here checks it.
GameSession* sessionOf(jlong handle) {
    return reinterpret_cast<GameSession*>(handle);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_orvex_TarvoQV_Engine_appVersion(JNIEnv* env, jclass) {
    return toJava(env, std::string(build::kAppVersion));
}

JNIEXPORT jstring JNICALL Java_com_orvex_TarvoQV_Engine_localeText(JNIEnv* env, jclass, jstring languageTag) {
    return toJava(env, localeNamed(fromJava(env, languageTag)).text);
}

// Builds and launches a session, then gives ownership to the Java side as a number. Each handle
// needs one matching call of stop.
JNIEXPORT jlong JNICALL Java_com_orvex_TarvoQV_Engine_start(JNIEnv* env, jclass, jstring home,
                                                            jstring routerUrl, jstring languageTag,
                                                            jint width, jint height, jboolean verbose) {
    Log::setVerbose(verbose);
    const SessionOptions options{.home = fromJava(env, home),
                                 .routerUrl = fromJava(env, routerUrl),
                                 .language = fromJava(env, languageTag),
                                 .frame = {width, height}};
    // The unique_ptr keeps ownership until launch has returned, so an exception there still
    // destroys the session.
    auto session = std::make_unique<GameSession>(options, std::make_shared<JniJava>(env), Pacing::Lockstep);
    session->launch(createRef<GameApplication>());
    return reinterpret_cast<jlong>(session.release());
}

// Advances the game by the stage's fixed frame interval and not by measured time, then draws. The
// interval is returned so that the caller knows how much game time has passed.
JNIEXPORT jfloat JNICALL Java_com_orvex_TarvoQV_Engine_frame(JNIEnv*, jclass, jlong game) {
    const float seconds = Stage::shared().frameInterval();
    sessionOf(game)->tick(seconds);
    GameSession::draw(Stage::shared().frameSize());
    return seconds;
}

// Needs no handle, because the stage and the touch dispatcher are shared. The position is
// converted from frame to world coordinates first, and only the beginning and end of a touch are
// passed on, not its moves.
JNIEXPORT void JNICALL Java_com_orvex_TarvoQV_Engine_touch(JNIEnv*, jclass, jboolean down, jfloat x,
                                                           jfloat y) {
    const Point location = GameSession::toWorld({x, y}, Stage::shared().frameSize());
    if (down) {
        TouchDispatcher::shared().begin(location);
    } else {
        TouchDispatcher::shared().end(location);
    }
}

JNIEXPORT void JNICALL Java_com_orvex_TarvoQV_Engine_setInBackground(JNIEnv*, jclass, jlong game,
                                                                     jboolean inBackground) {
    sessionOf(game)->setInBackground(inBackground);
}

JNIEXPORT void JNICALL Java_com_orvex_TarvoQV_Engine_stop(JNIEnv*, jclass, jlong game) {
    // Takes back the ownership that start released, so the session is destroyed on return and the
    // handle must not be used again.
    const std::unique_ptr<GameSession> ending(sessionOf(game));
}
}
