// Fills the icons that the slots and the rows of the free-item list share. None empties the icon.
#pragma once

#include "view/ui/dizi/role/DiziSlot.h"

class ItemMatterTbBox;
class ItemSkillTbBox;

// With its suit mark, its refine grade, and a glow for a high grade.
void showGearIcon(ItemMatterTbBox& icon, Arg<const InfoDiziEquip> item);
// With its quality frame and its level.
void showSkillIcon(ItemSkillTbBox& icon, Arg<const InfoDiziSkill> skill);
