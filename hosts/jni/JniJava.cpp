/*
 * Carries the game's calls to static Java methods through JNI. JniJava::invoke opens a frame for
 * local references, and invokeInFrame looks up the method, converts the arguments and makes the
 * call. Two visitors do the conversions, one over the arguments and one over the kind of result.
 * Java exceptions are cleared here and reach the caller as nullopt.
 */
#include "hosts/jni/JniJava.h"

#include "base/Log.h"

namespace tarvo {
namespace {

// The capacity asked of each local frame, which holds the class, the converted arguments and the
// result of one call.
constexpr jint kLocalReferences = 32;

// Clears the pending exception, after which JNI may be used again.
bool caught(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Copies the bytes into a new Java array. If that cannot be allocated, the exception is cleared
// and the result is null.
jbyteArray toByteArray(JNIEnv* env, const std::string& bytes) {
    const auto size = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(size);
    if (caught(env)) return nullptr;
    env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

std::string fromByteArray(JNIEnv* env, jobject object) {
    auto* array = static_cast<jbyteArray>(object);
    const jsize size = env->GetArrayLength(array);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    env->GetByteArrayRegion(array, 0, size, reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

// Fills the member of the jvalue union that matches the argument's type. Text and bytes become new
// local references, which the frame around the call releases.
struct ToArgument {
    JNIEnv* env;

    jvalue operator()(JavaVoid) const { return {}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJava(env, text)}; }
    jvalue operator()(const JavaBytes& value) const { return {.l = toByteArray(env, value.bytes)}; }
};

// Makes the call that returns the visited type. An exception is left pending.
struct CallReturning {
    using Result = std::optional<JavaValue>;

    // The visited value serves only as a type tag: its type selects the JNI function, and its
    // content is ignored.
    JNIEnv* env;
    jclass owner;
    jmethodID method;
    const jvalue* arguments;

    Result operator()(JavaVoid) const {
        env->CallStaticVoidMethodA(owner, method, arguments);
        return JavaValue{};
    }
    Result operator()(bool) const {
        // The comparison yields a real bool, so the result lands in JavaValue's bool alternative.
        return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    }
    Result operator()(int) const { return env->CallStaticIntMethodA(owner, method, arguments); }
    Result operator()(std::int64_t) const { return env->CallStaticLongMethodA(owner, method, arguments); }
    Result operator()(float) const { return env->CallStaticFloatMethodA(owner, method, arguments); }
    // If the method threw, object() gives null, for which fromJava makes no JNI call, so the
    // exception stays pending for invokeInFrame. A null string therefore reads as empty text,
    // while a null byte array below gives nullopt.
    Result operator()(const std::string&) const { return fromJava(env, static_cast<jstring>(object())); }
    Result operator()(const JavaBytes&) const {
        jobject array = object();
        if (!array) return std::nullopt;
        return JavaBytes{fromByteArray(env, array)};
    }

    jobject object() const {
        jobject result = env->CallStaticObjectMethodA(owner, method, arguments);
        return env->ExceptionCheck() ? nullptr : result;
    }
};

}  // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    // Calls String.getBytes("UTF-8") on the Java side, which yields standard UTF-8 even for
    // characters outside the basic plane.
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    jobject bytes = env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8"));
    return caught(env) ? std::string() : fromByteArray(env, bytes);
}

jstring toJava(JNIEnv* env, const std::string& text) {
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID construct = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject result =
        env->NewObject(stringClass, construct, toByteArray(env, text), env->NewStringUTF("UTF-8"));
    return caught(env) ? nullptr : static_cast<jstring>(result);
}

std::optional<JavaValue> JniJava::invoke(const JavaCall& call) {
    // Popping the frame releases every local reference that the call made.
    m_env->PushLocalFrame(kLocalReferences);
    // When the push fails there is no frame to pop, so this returns early.
    if (caught(m_env)) return std::nullopt;
    // The result holds C++ copies and no Java references, so it stays valid after the frame is
    // popped.
    std::optional<JavaValue> result = invokeInFrame(call);
    m_env->PopLocalFrame(nullptr);
    return result;
}

std::optional<JavaValue> JniJava::invokeInFrame(const JavaCall& call) {
    jclass owner = m_env->FindClass(call.className.c_str());
    // A pending exception forbids most further JNI calls, so each lookup is checked and cleared
    // before the next one.
    if (caught(m_env)) return std::nullopt;
    jmethodID method = m_env->GetStaticMethodID(owner, call.method.c_str(), call.signature().c_str());
    if (caught(m_env)) return std::nullopt;

    std::vector<jvalue> arguments;
    arguments.reserve(call.arguments.size());
    for (const JavaValue& argument : call.arguments)
        arguments.push_back(std::visit(ToArgument{m_env}, argument));

    std::optional<JavaValue> result =
        std::visit(CallReturning{m_env, owner, method, arguments.data()}, call.resultKind);
    // After an exception the returned value means nothing, so even a plain number is dropped in
    // favour of nullopt.
    if (!caught(m_env)) return result;
    Log::error("{}.{} threw an exception", call.className, call.method);
    return std::nullopt;
}

}  // namespace tarvo
