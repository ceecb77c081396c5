#include "tools/bake/Faults.h"

namespace tarvo::bake {

std::string Place::text() const {
    return file + ":" + std::to_string(line);
}

Fault::Fault(const Place& place, const std::string& reason)
    : std::runtime_error(place.text() + ": " + reason) {}

void Faults::add(const Place& place, const std::string& reason) {
    addLine(Fault(place, reason).what());
}

bool Faults::guard(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& fault) {
        addLine(fault.what());
        return false;
    }
}

std::vector<std::string> Faults::lines() const {
    const std::lock_guard lock(m_mutex);
    return {m_lines.begin(), m_lines.end()};
}

void Faults::addLine(std::string line) {
    const std::lock_guard lock(m_mutex);
    m_lines.insert(std::move(line));
}

}  // namespace tarvo::bake
