// The natives through which the channel SDK reports, on whichever thread it likes.
#include "Classes/Manager/ChannelEvents.h"
#include "hosts/jni/JniJava.h"

using namespace tarvo;

extern "C" {

JNIEXPORT void JNICALL Java_com_orvex_TarvoQV_Tarvo_getLoginSessionID(JNIEnv* env, jobject, jstring sessionId,
                                                                      jstring userId) {
    ChannelEvents::reportLogin(fromJava(env, sessionId), fromJava(env, userId));
}

JNIEXPORT void JNICALL Java_com_orvex_TarvoQV_Tarvo_getPaySuccess(JNIEnv*, jobject) {
    ChannelEvents::reportPaySuccess();
}
}
