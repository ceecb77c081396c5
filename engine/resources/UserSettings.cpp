/*
 * Holds the settings as strings in a map and mirrors them in an XML file. init() fills the map
 * from the file, the typed getters convert a string at each read, and the typed setters format one
 * for setString(), which has save() rewrite the whole file. Without a folder, a file or readable
 * XML, init() still succeeds and the getters give their fallbacks until something is set.
 */
#include "engine/resources/UserSettings.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/resources/FileFinder.h"

namespace tarvo {
namespace {

constexpr const char* kFileName = "settings.xml";

// The whole text must be a number in range: "12" gives 12, while "12px", " 12" and, for an int,
// "1.5" give the fallback.
template <class Number>
Number numberOr(const std::string* text, Number fallback) {
    if (!text) return fallback;
    Number number{};
    const char* end = text->data() + text->size();
    const std::from_chars_result result = std::from_chars(text->data(), end, number);
    return result.ec == std::errc{} && result.ptr == end ? number : fallback;
}

}  // namespace

bool UserSettings::init() {
    const std::string& folder = FileFinder::shared().writablePath();
    if (folder.empty()) return true;
    m_path = folder + kFileName;
    if (!fileExists(m_path)) return true;

    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_file(m_path.c_str()); !parsed) {
        Log::warning("{}: {}; using the defaults", m_path, parsed.description());
        return true;
    }
    for (const pugi::xml_node setting : document.child("settings").children("setting")) {
        // A key that occurs twice keeps its last value.
        m_values[setting.attribute("key").value()] = setting.attribute("value").value();
    }
    return true;
}

const std::string* UserSettings::find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

bool UserSettings::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    // Just the two exact words count. For any other text, such as "1", and for an absent key the
    // fallback decides.
    return text == "true" || (text != "false" && fallback);
}

int UserSettings::getInt(std::string_view key, int fallback) const {
    return numberOr(find(key), fallback);
}

float UserSettings::getFloat(std::string_view key, float fallback) const {
    return numberOr(find(key), fallback);
}

std::string UserSettings::getString(std::string_view key, std::string_view fallback) const {
    const std::string* text = find(key);
    return text ? *text : std::string(fallback);
}

void UserSettings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void UserSettings::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void UserSettings::setFloat(std::string_view key, float value) {
    // fmt writes the shortest text that reads back as the same number, so getFloat() returns
    // exactly the finite value that was set.
    setString(key, fmt::format("{}", value));
}

void UserSettings::setString(std::string_view key, std::string_view value) {
    // An unchanged value costs no write, unless the last write failed: setting it again then
    // retries.
    if (const std::string* old = find(key); old && *old == value && m_saved) return;
    m_values[std::string(key)] = value;
    if (!m_path.empty()) save();
}

void UserSettings::save() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : m_values) {
        pugi::xml_node setting = root.append_child("setting");
        setting.append_attribute("key") = key.c_str();
        setting.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text);
    m_saved = writeFileAtomically(m_path, text.str(), FileAccess::OwnerOnly);
}

}  // namespace tarvo
