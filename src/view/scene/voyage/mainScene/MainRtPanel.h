// The port's right column: the ship levels, the voyage log and, where the city offers it and the player has reached
// god-stone fusion, the god-stone button.
#pragma once

#include "ui/base/RSprite.h"

class PBmpButton;

class MainRtPanel : public RSprite {
 public:
  static constexpr int kGodStoneFeature = 6010;

  MainRtPanel();

  void validateGemmixOpen(int cityId);
  // The god-stone fusion window, set to the city's kind.
  void openGemMix() const;
  void openLog();

  const Ref<PBmpButton>& btn_log() const { return log_; }
  const Ref<PBmpButton>& btn_gemMix() const { return gemMix_; }
  void dispose() override;

 private:
  int gemType_ = 0;
  Ref<PBmpButton> log_;
  Ref<PBmpButton> gemMix_;
};
