/*
 * Reads, decodes and plays the effect animations of a bout's skills. `update` sorts the skills
 * into those needed now and those for later and starts reading files one after another; `decode`
 * then turns them into textures one at a time, the new bout's first. Both chains go on from their
 * own callbacks, and the maps of wanted skills shrink as effects arrive. `play` uses only what has
 * reached `effects_`.
 */
#include "view/scene/battle/stage/SkillMove.h"

#include <algorithm>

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

std::string pathOf(int effectId) { return concat("assets/images/battle/skills/", effectId, ".z"); }

}  // namespace

SkillMove::SkillMove() : movie_(add<PlayMC>(kSpeedFactor)) {
  listen(movie_, Events::kComplete, [this] { stopMovie(); });
}

SkillMove::~SkillMove() = default;

void SkillMove::update(const Skills& leftSkills, const Skills& rightSkills, const Skills& later) {
  // Stops the last bout's chains before the maps are refilled; a `ready` that has not run yet is
  // dropped uncalled.
  open_.cancel();
  decode_.cancel();
  decoding_ = decodes_ = false;
  ready_ = {};
  pending_.clear();
  later_.clear();
  for (const Skills* skills : {&leftSkills, &rightSkills, &later}) {
    for (const auto& skill : *skills) {
      if (!skill) continue;
      if (skills == &later) {
        Utils::prepareSkill(*skill);
      } else {
        Utils::registerSkill(skill);
      }
      // With the setting off both maps stay empty, so `isRead` and `isOk` hold at once and
      // `decode` calls `ready` directly.
      if (ConfigManager::isSkillMC) {
        (skills == &later ? later_ : pending_).emplace(skill->id, skill->aim_beated_movie_id);
      }
    }
  }
  // Must come before decoded skills leave the two maps below: a skill decoded for the last bout
  // and wanted again is still listed here and so keeps its textures.
  std::erase_if(effects_, [this](const auto& effect) {
    return !pending_.contains(effect.first) && !later_.contains(effect.first);
  });
  for (std::map<int, int>* wanted : {&pending_, &later_}) {
    std::erase_if(*wanted, [this](const auto& skill) { return isSkillMC(skill.first); });
  }
  std::erase_if(later_, [this](const auto& skill) { return pending_.contains(skill.first); });
  std::erase_if(opened_, [this](const auto& archive) {
    return std::ranges::none_of(pending_, [&](const auto& skill) { return skill.second == archive.first; });
  });
  openNext();
}

bool SkillMove::isRead() const {
  return std::ranges::all_of(pending_, [this](const auto& skill) { return opened_.contains(skill.second); });
}

void SkillMove::openNext() {
  const auto unread =
      std::ranges::find_if(pending_, [this](const auto& skill) { return !opened_.contains(skill.second); });
  if (unread == pending_.end()) return;
  const int effectId = unread->second;
  const std::string path = pathOf(effectId);
  open_ = AnimationArchive::open(
      *this, path, AssetReader::kLocalized, [this, effectId, path](std::optional<AnimationArchive> opened) {
        // A file that fails to open still gets an entry, or `isRead` would never hold and
        // `openNext` would keep asking for it.
        opened_.emplace(effectId,
                        std::make_shared<const AnimationArchive>(opened ? std::move(*opened) : AnimationArchive(path)));
        if (!decodes_) openNext();
      });
}

void SkillMove::decode(Action ready) {
  decodes_ = true;
  ready_ = std::move(ready);
  // A chain already running, perhaps on later effects, is not started twice: it takes `ready_`
  // when `pending_` runs empty, and if that has happened the call is made here.
  if (!decoding_) return decodeNext();
  if (pending_.empty() && ready_) std::exchange(ready_, {})();
}

void SkillMove::decodeNext() {
  // Run last, as the fighting that it lets begin may already set up another bout.
  const Action ready = pending_.empty() ? std::exchange(ready_, {}) : Action();
  // Later effects wait until `pending_` is empty. With one effect in each map, the end of the
  // first starts the second, and then `ready` runs without waiting for it.
  std::map<int, int>& queue = pending_.empty() ? later_ : pending_;
  decoding_ = !queue.empty();
  if (decoding_) {
    const int effectId = queue.begin()->second;
    if (const auto opened = opened_.find(effectId); opened != opened_.end()) {
      // Held here because the map entry goes before the archive is used.
      const std::shared_ptr<const AnimationArchive> archive = std::move(opened->second);
      opened_.erase(opened);
      decodeEffect(effectId, *archive);
    } else {
      const std::string path = pathOf(effectId);
      open_ = AnimationArchive::open(*this, path, AssetReader::kLocalized,
                                     [this, effectId, path](std::optional<AnimationArchive> opened) {
                                       decodeEffect(effectId, opened ? std::move(*opened) : AnimationArchive(path));
                                     });
    }
  }
  if (ready) ready();
}

void SkillMove::decodeEffect(int effectId, const AnimationArchive& archive) {
  const std::string effect = concat(effectId);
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
      // The entry goes even when the page failed, otherwise `decodeNext` would take the same
      // effect again without end.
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
  // Offsets are meant for a fighter on the right and mirrored for the left: with p.x = -150, one
  // on the right at 1200 puts the movie at 1050, one on the left at 500 puts it at 650, flipped.
  const int facing = isLeft ? -1 : 1;
  movie_->setPosition(at.x + facing * effect.p.x, at.y + effect.p.y + kFeetY);
  movie_->setScaleX(facing);
  movie_->play(effect.listTexture);
}

void SkillMove::stopMovie() { movie_->stop(); }
