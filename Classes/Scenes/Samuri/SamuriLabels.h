// What several screens say about a general in the same way.
#pragma once

#include <string>

namespace tarvo {

class Label;
class Samuri;
class Skill;

// With caption and limit: "Level:12/30".
std::string levelOutOfLimit(const Samuri& general);
std::string rankOutOfLimit(const Samuri& general);

// The label's parent is the skill's row, which is hidden when there is no skill.
void showSkillName(Label& name, const Skill* skill);

}  // namespace tarvo
