// The desktop's Java side, with a list of what it was asked and answers that can be replaced.
#pragma once

#include "hosts/desktop/device/DesktopJava.h"

namespace tarvo::drive {

class RecordedJava final : public JavaSide {
public:
    RecordedJava(const std::string& home, const std::string& localeText);

    // The arguments of each call of that method since the launch.
    std::vector<std::vector<JavaValue>> calls(std::string_view method) const;
    // The method then only gives this answer; without one it counts as missing.
    void replace(const std::string& method, std::optional<JavaValue> answer);

    std::optional<JavaValue> invoke(const JavaCall& call) override;

private:
    DesktopJava m_desktop;
    std::vector<JavaCall> m_calls;
    std::map<std::string, std::optional<JavaValue>> m_replaced;
};

}  // namespace tarvo::drive
