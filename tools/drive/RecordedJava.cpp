/*
 * Every call goes through invoke(), which logs it first and then answers from the replacements or,
 * failing those, from the desktop side.
 */
#include "tools/drive/RecordedJava.h"

namespace tarvo::drive {

RecordedJava::RecordedJava(const std::string& home, const std::string& localeText)
    : m_desktop(home, localeText) {
    // A run without a window must not open a browser's.
    replace("openURL", JavaValue{});
}

std::vector<std::vector<JavaValue>> RecordedJava::calls(std::string_view method) const {
    std::vector<std::vector<JavaValue>> found;
    for (const JavaCall& call : m_calls) {
        if (call.method == method) found.push_back(call.arguments);
    }
    return found;
}

void RecordedJava::replace(const std::string& method, std::optional<JavaValue> answer) {
    m_replaced[method] = std::move(answer);
}

std::optional<JavaValue> RecordedJava::invoke(const JavaCall& call) {
    m_calls.push_back(call);
    const auto replaced = m_replaced.find(call.method);
    // A replaced method never reaches the desktop. The test is for the entry, not its value, so a
    // stored empty answer is returned as it is.
    return replaced == m_replaced.end() ? m_desktop.invoke(call) : replaced->second;
}

}  // namespace tarvo::drive
