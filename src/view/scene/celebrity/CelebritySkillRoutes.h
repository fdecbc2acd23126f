// Where the study and upgrade buttons of a celebrity's skill lead, the same from a card's book and a skill box.
#pragma once

#include "platform/base/Ref.h"

struct InfoMingrenSkill;

namespace CelebritySkillRoutes {

// Refuses an archived skill with a message; true when the caller may go on.
bool mayUse(const InfoMingrenSkill& skill);
// Closes the pavilion and shows the skill in the library, opening it when it is not open.
void upgrade(const Ref<InfoMingrenSkill>& skill);

}  // namespace CelebritySkillRoutes
