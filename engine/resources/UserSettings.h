// The player's persistent settings: a file in the writable path, replaced at every change.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace tarvo {

class UserSettings final : public Service<UserSettings> {
public:
    bool init() override;

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

private:
    const std::string* find(std::string_view key) const;
    void save();

    std::string m_path;  // empty without a writable path: the settings then last for this run only
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_saved = true;
};

}  // namespace tarvo
