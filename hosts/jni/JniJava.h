// The Java side in a real virtual machine.
#pragma once

#include <jni.h>

#include "engine/java/Java.h"

namespace tarvo {

// True UTF-8, where JNI's own conversions use a modified form. Null reads as the empty text.
std::string fromJava(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, const std::string& text);

class JniJava final : public JavaSide {
public:
    // The environment of the engine's thread.
    explicit JniJava(JNIEnv* env) : m_env(env) {}

    std::optional<JavaValue> invoke(const JavaCall& call) override;

private:
    std::optional<JavaValue> invokeInFrame(const JavaCall& call);

    JNIEnv* m_env;
};

}  // namespace tarvo
