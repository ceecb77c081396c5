// The app's Java classes, answered in C++: the cipher, the device and the channel SDK.
#pragma once

#include <functional>
#include <map>

#include "engine/java/Java.h"

namespace tarvo {

class DesktopJava final : public JavaSide {
public:
    // The device's address and its channel account are kept in the home folder.
    DesktopJava(const std::string& home, const std::string& localeText);

    std::optional<JavaValue> invoke(const JavaCall& call) override;

private:
    using Arguments = std::vector<JavaValue>;
    using Method = std::function<std::optional<JavaValue>(const Arguments&)>;

    void addCipher();
    void addDevice(const std::string& home, const std::string& localeText);
    void addChannel(const std::string& home, const std::string& localeText);
    // `declaration` is "Class.method" followed by the JNI signature.
    void add(std::string_view declaration, Method method);
    void addAction(std::string_view declaration, std::function<void(const Arguments&)> action);
    void addConstant(std::string_view declaration, JavaValue value);

    std::map<std::string, Method> m_methods;
};

}  // namespace tarvo
