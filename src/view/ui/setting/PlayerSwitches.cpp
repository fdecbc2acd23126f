/*
 * Applies the stored switches at game level: music and sounds go to SoundManager, skill animations
 * to a ConfigManager flag, scene effects to two managers. Nothing is saved here; a caller that
 * wants a change kept writes it to the stored settings itself.
 */
#include "view/ui/setting/PlayerSwitches.h"

#include "core/ConfigManager.h"
#include "core/sound/SoundManager.h"
#include "core/storage/ServerData.h"
#include "view/game/festival/FlowerFly.h"
#include "view/game/festival/SeasonEffectManager.h"

namespace PlayerSwitches {

void apply(const ServerData& switches) {
  setMusic(switches.music);
  setSounds(switches.sound);
  setSkillAnimations(switches.skillShow);
  setSceneEffects(switches.sceneEffect);
}

void setMusic(bool on) { SoundManager::getInstance().setOpenBack(on); }

void setSounds(bool on) { SoundManager::getInstance().setOpenTexiao(on); }

void setSkillAnimations(bool on) { ConfigManager::isSkillMC = on; }

void setSceneEffects(bool on) {
  SeasonEffectManager::getInstance().setSettingOpen(on);
  FlowerFly::getInstance().setSettingOpen(on);
}

}  // namespace PlayerSwitches
