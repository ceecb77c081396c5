// Thrown by a step that cannot be done.
#pragma once

#include <stdexcept>

namespace tarvo::drive {

class DriveError : public std::runtime_error {
public:
    // `evidence` is for a reader of what(), such as the nodes that were visible.
    explicit DriveError(const std::string& reason, const std::string& evidence = {})
        : std::runtime_error(evidence.empty() ? reason : reason + "\n" + evidence), m_reason(reason) {}

    const std::string& reason() const { return m_reason; }

private:
    std::string m_reason;
};

}  // namespace tarvo::drive
