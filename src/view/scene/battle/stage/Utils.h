// The floaters of the battle stage: numbers, words and banners that show for a moment and take themselves away.
#pragma once

#include <string>
#include <vector>

#include "model/battle/InfoBattleSkillInfo.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class Image;
class Sprite;
struct SkillTb;
struct XinfaTb;

namespace Utils {

inline constexpr int kUsualRise = 10;
inline constexpr char kGroundShadow[] = "battle_yz_bmp";
inline constexpr char kStunMark[] = "xuanyun";

// A picture of the stage's own atlas; blank when it has none of that name.
Ref<Image> picture(std::string_view name);

// Draws a skill's banner ahead of the bout, so that no text is drawn while it plays.
void registerSkill(const Ref<SkillTb>& skill);
// Draws the banner of a skill of a later bout, for which that bout registers it.
void prepareSkill(const SkillTb& skill);
// Forgets the skills and all else that is kept for one bout. The banners stay drawn until the play ends.
void dispose();
// Forgets the banners too.
void disposePlay();

// A green gain or a red loss, with the middle of its top edge at `at`. Where it would cross another number still
// rising beside it in the same parent, it starts a whole number of its heights lower or higher, so that each reads.
void showHurt(Sprite& parent, double value, Point at, int rise = kUsualRise);
// The word for a dodge, a critical hit and their kin, its top-left corner at `at` but never past the screen's side
// edges. Each shows in one place at a time.
void specialsEffect(Sprite& parent, HurtType type, Point at);
void showXinfaName(Sprite& parent, const XinfaTb& xinfa, Point at);

// A registered skill's banner, whose buff icons fly to the side they work on. It stays until killSkillNames.
void showSkillName(Sprite& parent, int skillId, bool isLeft, Point offset, bool isBuff);
// Type 1 counts the second skill of a chain and type 2 the third.
void showLianji(Sprite& parent, int type, Point at);
void killSkillNames();
// The banner of a fighter's special buffs, with their icon ids.
void showUseSkill(Sprite& parent, const std::vector<std::string>& buffIcons, bool isLeft);

void showRound(Sprite& parent, int number);
void showKO(Sprite& parent);

}  // namespace Utils
