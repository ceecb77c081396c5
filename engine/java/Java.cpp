#include "engine/java/Java.h"

#include "engine/java/Platform.h"

namespace tarvo {
namespace {

const char* typeCode(const JavaValue& value) {
    static constexpr const char* kCodes[] = {"V", "Z", "I", "J", "F", "Ljava/lang/String;", "[B"};
    static_assert(std::size(kCodes) == std::variant_size_v<JavaValue>);
    return kCodes[value.index()];
}

}  // namespace

std::string JavaCall::signature() const {
    std::string text = "(";
    for (const JavaValue& argument : arguments) text += typeCode(argument);
    return text + ")" + typeCode(resultKind);
}

std::optional<JavaValue> invokeJava(const JavaCall& call) {
    JavaSide* side = Platform::shared().javaSide.get();
    return side ? side->invoke(call) : std::nullopt;
}

}  // namespace tarvo
