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
  decoding_ = false;
  pending_.clear();
  later_.clear();
  readsLater_ = false;
  for (const Skills* skills : {&leftSkills, &rightSkills, &later}) {
    for (const auto& skill : *skills) {
      if (!skill) continue;
      if (skills == &later) {
        Utils::prepareSkill(*skill);
      } else {
        Utils::registerSkill(skill);
      }
      if (ConfigManager::isSkillMC) {
        (skills == &later ? later_ : pending_).emplace(skill->id, skill->aim_beated_movie_id);
      }
    }
  }
  std::erase_if(effects_, [this](const auto& effect) {
    return !pending_.contains(effect.first) && !later_.contains(effect.first);
  });
  for (std::map<int, int>* wanted : {&pending_, &later_}) {
    std::erase_if(*wanted, [this](const auto& skill) { return isSkillMC(skill.first); });
  }
  std::erase_if(later_, [this](const auto& skill) { return pending_.contains(skill.first); });
  decodeNext();
}

void SkillMove::readLater() {
  readsLater_ = true;
  if (!decoding_) decodeNext();
}

void SkillMove::decodeNext() {
  std::map<int, int>& queue = pending_.empty() && readsLater_ ? later_ : pending_;
  decoding_ = !queue.empty();
  if (queue.empty()) return;
  const int effectId = queue.begin()->second;
  const std::string effect = concat(effectId);
  const std::string path = concat("assets/images/battle/skills/", effect, ".z");
  open_ = AnimationArchive::open(*this, path, AssetReader::kLocalized,
                                 [this, effectId, path, effect](std::optional<AnimationArchive> opened) {
                                   decodeEffect(effectId, effect, opened ? std::move(*opened) : AnimationArchive(path));
                                 });
}

void SkillMove::decodeEffect(int effectId, const std::string& effect, const AnimationArchive& archive) {
  const XmlElement origin = archive.document(effect + "_origins.xml").child("Origin");
  const Point corner(toInt(origin.attribute("left")), toInt(origin.attribute("top")));
  auto again = archive.pageAgain(effect);
  decode_ = archive.decodePage(*this, effect, kSheetScale, [this, effectId, corner, again](Ref<TextureAtlas> page) {
    if (page) {
      page->sheet()->bitmapData()->setReloadable(again);
      RenderAhead::add(page->sheet()->bitmapData());
    }
    // Every skill that shows this effect gets its own copy of what was decoded once.
    for (std::map<int, int>* wanted : {&pending_, &later_}) {
      std::erase_if(*wanted, [&](const auto& skill) {
        if (skill.second != effectId) return false;
        if (page) effects_[skill.first] = {page->textures(), corner};
        return true;
      });
    }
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
