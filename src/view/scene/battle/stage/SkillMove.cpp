#include "view/scene/battle/stage/SkillMove.h"

#include "core/ConfigManager.h"
#include "core/assets/AssetReader.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/render/RenderAhead.h"
#include "view/scene/battle/fighter/AnimationArchive.h"
#include "view/scene/battle/fighter/PlayMC.h"
#include "view/scene/battle/stage/Utils.h"

namespace {

constexpr double kSheetScale = 0.5;
constexpr int kSpeedFactor = 2;
constexpr int kFeetY = 360;

}  // namespace

SkillMove::SkillMove() : movie_(add<PlayMC>(kSpeedFactor)) {
  listen(movie_, Events::kComplete, [this] { stopMovie(); });
}

SkillMove::~SkillMove() = default;

void SkillMove::update(const Skills& leftSkills, const Skills& rightSkills, const Skills& later) {
  open_.cancel();
  decode_.cancel();
  pending_.clear();
  for (const Skills* skills : {&leftSkills, &rightSkills, &later}) {
    for (const auto& skill : *skills) {
      if (!skill) continue;
      if (skills == &later) {
        Utils::prepareSkill(*skill);
      } else {
        Utils::registerSkill(skill);
      }
      if (ConfigManager::isSkillMC) pending_.emplace(skill->id, skill->aim_beated_movie_id);
    }
  }
  std::erase_if(effects_, [this](const auto& effect) { return !pending_.contains(effect.first); });
  std::erase_if(pending_, [this](const auto& wanted) { return isSkillMC(wanted.first); });
  decodeNext();
}

void SkillMove::decodeNext() {
  if (pending_.empty()) return;
  const int skillId = pending_.begin()->first;
  const std::string effect = concat(pending_.begin()->second);
  const std::string path = concat("assets/images/battle/skills/", effect, ".z");
  open_ = AnimationArchive::open(*this, path, AssetReader::kLocalized,
                                 [this, skillId, path, effect](std::optional<AnimationArchive> opened) {
                                   decodeEffect(skillId, effect, opened ? std::move(*opened) : AnimationArchive(path));
                                 });
}

void SkillMove::decodeEffect(int skillId, const std::string& effect, const AnimationArchive& archive) {
  const XmlElement origin = archive.document(effect + "_origins.xml").child("Origin");
  const Point corner(toInt(origin.attribute("left")), toInt(origin.attribute("top")));
  const int effectId = pending_.at(skillId);
  auto again = archive.pageAgain(effect);
  decode_ = archive.decodePage(*this, effect, kSheetScale, [this, effectId, corner, again](Ref<TextureAtlas> page) {
    if (page) {
      page->sheet()->bitmapData()->setReloadable(again);
      RenderAhead::add(page->sheet()->bitmapData());
    }
    // Every skill that shows this effect gets its own copy of what was decoded once.
    std::erase_if(pending_, [&](const auto& wanted) {
      if (wanted.second != effectId) return false;
      if (page) effects_[wanted.first] = {page->textures(), corner};
      return true;
    });
    decodeNext();
  });
}

void SkillMove::play(int skillId, bool isLeft, Point at) {
  if (!ConfigManager::isSkillMC || !isSkillMC(skillId)) return;
  const SkillMoveData& effect = effects_.at(skillId);
  if (effect.listTexture.empty()) return;
  const int facing = isLeft ? -1 : 1;
  movie_->setPosition(at.x + facing * effect.p.x, at.y + effect.p.y + kFeetY);
  movie_->setScaleX(facing);
  movie_->play(effect.listTexture);
}

void SkillMove::stopMovie() { movie_->stop(); }
