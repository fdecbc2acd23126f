// Puts the player's four switches into effect.
#pragma once

struct ServerData;

namespace PlayerSwitches {

void apply(const ServerData& switches);

void setMusic(bool on);
void setSounds(bool on);
void setSkillAnimations(bool on);
void setSceneEffects(bool on);

}  // namespace PlayerSwitches
