/*
 * Holds the skill's table row from construction on and passes its name and desc fields through
 * getString on each call.
 */
#include "Classes/Model/Skill.h"

#include "Classes/Utilites/DatModuleUtil.h"

namespace tarvo {

Skill* Skill::createWithSkillID(const std::string& id) {
    return id == "0" ? nullptr : create<Skill>(id);
}

Skill::Skill(const std::string& id) : m_row(getUnitByID(&DatModule::skillbase, id)) {}

std::string Skill::getSkillName() const {
    return getString(m_row["name"].asString());
}

std::string Skill::getSkillDesc() const {
    return getString(m_row["desc"].asString());
}

}  // namespace tarvo
