// The atlases of the battle's effects and banners: loaded once a play, and shared by all its sprites.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Job.h"
#include "platform/base/Ref.h"

class Object;
class Texture;

namespace TextureList {

inline constexpr char kHit[] = "battleEffect";
inline constexpr char kSkillHit[] = "battleSkillAttackEffect";
inline constexpr char kGathering[] = "battleJuqiEffect";
inline constexpr char kPetPotential[] = "qianzhiPetEffect";
inline constexpr char kUi[] = "ui_pk1";
inline constexpr char kGuard[] = "pkyuanhEffect";

// An atlas that cannot be read is left out.
void load(Object& owner, Action done);
void clear();

// Nothing when the atlas is not loaded, or has no such picture.
Ref<Texture> getManagerTexture(std::string_view key, std::string_view name);
std::vector<Ref<Texture>> frames(std::string_view key, std::string_view prefix = {});

}  // namespace TextureList
