/*
 * Chooses the particle effect for the season in the player's data, hangs it on the caller's holder
 * and steps it once a frame while the switch is on. setUp builds the effect and then passes the
 * stored switch to setSettingOpen, the one place that starts the stepping. The atlas is opened at
 * the first leafy season and kept for later ones.
 */
#include "view/game/festival/SeasonEffectManager.h"

#include <utility>

#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "view/game/festival/LeafEffect.h"
#include "view/game/festival/SnowEffect.h"

SeasonEffectManager& SeasonEffectManager::getInstance() { return singleton<SeasonEffectManager>(); }

void SeasonEffectManager::setUp(Sprite& holder, int width) {
  dispose();
  effect_ = makeEffect(width);
  if (effect_) holder.addChild(effect_);
  // The new effect has neither its visibility nor its frame callback yet; running the setter again
  // gives it both.
  setSettingOpen(settingOpen_);
}

Ref<SeasonEffectBase> SeasonEffectManager::makeEffect(int width) {
  enum Season { kSpring = 1, kSummer, kAutumn, kWinter };
  switch (UserDataManager::getInstance().season) {
    case kSpring: return make<LeafEffect>(width, LeafEffect::kSpring, atlas());
    case kSummer: return make<LeafEffect>(width, LeafEffect::kSummer, atlas());
    case kAutumn: return make<LeafEffect>(width, LeafEffect::kAutumn, atlas());
    case kWinter: return make<SnowEffect>(width);
    default: return nullptr;
  }
}

const Ref<CTextureAtlas>& SeasonEffectManager::atlas() {
  if (!atlas_) atlas_ = CTextureAtlas::open(Loop::forever(), "assets/images/game/seasons/1");
  return atlas_;
}

void SeasonEffectManager::dispose() {
  Object::dispose();
  if (effect_) std::exchange(effect_, nullptr)->discard();
}

void SeasonEffectManager::setSettingOpen(bool open) {
  settingOpen_ = open;
  // Cancelled before the null check, so that no callback is left to step an effect that is gone.
  frames_.cancel();
  if (!effect_) return;
  effect_->setVisible(open);
  if (open) frames_ = onFrame([this] { effect_->update(); });
}
