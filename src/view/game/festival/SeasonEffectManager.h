// Lays the particles of the player's season over a scene of the GPU layer. The scene calls `dispose` from its own.
#pragma once

#include "platform/base/Object.h"

class CTextureAtlas;
class SeasonEffectBase;
class Sprite;

class SeasonEffectManager : public Object {
 public:
  static SeasonEffectManager& getInstance();

  // Replaces the effect that is running. Outside the four seasons there is none.
  void setUp(Sprite& holder, int width);
  // Ends the effect. The switch and the atlas stay.
  void dispose() override;

  // The player's scene-effect switch. Off hides and freezes the effect.
  bool isSettingOpen() const { return settingOpen_; }
  void setSettingOpen(bool open);

 private:
  Ref<SeasonEffectBase> makeEffect(int width);
  const Ref<CTextureAtlas>& atlas();

  Ref<SeasonEffectBase> effect_;
  Ref<CTextureAtlas> atlas_;
  bool settingOpen_ = false;
  UniqueHandle frames_;
};
