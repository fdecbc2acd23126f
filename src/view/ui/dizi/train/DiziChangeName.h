// The dialog in which the player renames a disciple.
#pragma once

namespace DiziChangeName {

inline constexpr char SERVICE_RENAME[] = "LianGongService.rename";

// For the sect leader it only floats a refusal.
void open(int npcID);

}  // namespace DiziChangeName
