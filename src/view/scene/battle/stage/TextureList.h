// The atlases of the battle's effects and banners: loaded once a play, and shared by all its sprites.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Job.h"
#include "platform/base/Ref.h"

class Object;
class Texture;
struct InfoPKBattleData;

namespace TextureList {

inline constexpr char kHit[] = "battleEffect";
inline constexpr char kSkillHit[] = "battleSkillAttackEffect";
inline constexpr char kGathering[] = "battleJuqiEffect";
inline constexpr char kPetPotential[] = "qianzhiPetEffect";
inline constexpr char kUi[] = "ui_pk1";
inline constexpr char kGuard[] = "pkyuanhEffect";

// Whether the report ever shows the atlas: the guard, the gathering before special buffs and a pet's potential show
// only where its actions, bouts or pets have them.
bool isShown(std::string_view key, const InfoPKBattleData& report);
// The atlases that the report shows: those that show before any blow, the interface, the gathering and a pet's
// potential, are decoded; the files of those that only the fighting shows, the blows' and the guard's, are read for
// `loadFighting`. An atlas that cannot be read is left out.
void load(Object& owner, const InfoPKBattleData& report, Action done);
// Decodes the fighting's atlases that `load` read, once a play: `done` runs once they are there, at once if they are.
void loadFighting(Object& owner, Action done);
void clear();

// Nothing when the atlas is not loaded, or has no such picture.
Ref<Texture> getManagerTexture(std::string_view key, std::string_view name);
std::vector<Ref<Texture>> frames(std::string_view key, std::string_view prefix = {});

}  // namespace TextureList
