// Calls static methods of the app's Java side; the C++ types of a call make its JNI signature.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvo {

using JavaVoid = std::monostate;
struct JavaBytes {
    std::string bytes;
};
// void, boolean, int, long, float, String (as UTF-8) and byte[].
using JavaValue = std::variant<JavaVoid, bool, int, std::int64_t, float, std::string, JavaBytes>;

struct JavaCall {
    std::string className;  // with slashes
    std::string method;
    std::vector<JavaValue> arguments;
    JavaValue resultKind;  // only its type counts

    std::string signature() const;
};

// What answers the calls: a real virtual machine, or C++ that does the same jobs.
class JavaSide {
public:
    virtual ~JavaSide() = default;
    // Nothing when there is no such method, or when it throws.
    virtual std::optional<JavaValue> invoke(const JavaCall& call) = 0;
};

// Through the platform's Java side; on the engine's thread only.
std::optional<JavaValue> invokeJava(const JavaCall& call);

//     callJava<std::string>(kDeviceClass, "getLocale").value_or("")
//     if (!callJava(kDeviceClass, "openURL", url)) ...
template <class Result = JavaVoid, class... Args>
std::optional<Result> callJava(std::string_view className, std::string_view method, Args&&... args) {
    auto result = invokeJava(
        {std::string(className), std::string(method), {JavaValue(std::forward<Args>(args))...}, Result{}});
    if (!result || !std::holds_alternative<Result>(*result)) return std::nullopt;
    return std::get<Result>(std::move(*result));
}

}  // namespace tarvo
