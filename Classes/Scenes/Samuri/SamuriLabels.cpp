/*
 * Formats a general's level and rank against their limits, and shows or hides a skill's row.
 */
#include "Classes/Scenes/Samuri/SamuriLabels.h"

#include "Classes/Model/Samuri.h"
#include "engine/scene/Label.h"

#include <fmt/core.h>

namespace tarvo {

std::string levelOutOfLimit(const Samuri& general) {
    return fmt::format("{}/{}", general.getLvDesc(), general.getMaxLv());
}

std::string rankOutOfLimit(const Samuri& general) {
    return fmt::format("{}/{}", general.getEvoDesc(), general.getMaxEvoRank());
}

void showSkillName(Label& name, const Skill* skill) {
    // The text is emptied as well, so a hidden row keeps no earlier skill's name.
    name.setString(skill ? skill->getSkillName() : "");
    name.parent()->setVisible(skill != nullptr);
}

}  // namespace tarvo
