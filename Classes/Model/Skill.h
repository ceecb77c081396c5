// A general's skill: its row of the skill table, with name and description in the player's language.
#pragma once

#include <string>

#include "base/JsonValue.h"
#include "engine/core/Object.h"

namespace tarvo {

class Skill final : public Object {
public:
    // Null for "0", which marks an empty skill slot.
    static Skill* createWithSkillID(const std::string& id);
    explicit Skill(const std::string& id);

    std::string getSkillName() const;
    std::string getSkillDesc() const;
    int getEffectID() const { return m_row["effect"].asInt(); }

private:
    JsonValue m_row;
};

}  // namespace tarvo
