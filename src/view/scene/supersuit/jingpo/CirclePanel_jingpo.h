// The synthesis circle: the furnace's stone and the three matter stones with their counts, the blood amber that the
// chosen pair makes, and the button that synthesises it.
#pragma once

#include <vector>

#include "view/scene/supersuit/com/CircleBase.h"

class CBmpNumEasy3D;
class CImage3DCacheUpdate;
class CImageTextture3D;
class CText3D;
class RongluLine;
struct SynthesisOutcome;

class CirclePanel_jingpo : public CircleBase {
 public:
  static constexpr char FURNACESERVICE_GETBLOODAMBER[] = "FurnaceService.getBloodAmber";

  static CirclePanel_jingpo& getInstance();

  int chosenKind() const { return kind_; }
  void dispose() override;

 protected:
  void init() override;
  void resetUIData() override;

 private:
  void choose(int kind);
  void refreshCounters();
  void synthesise();
  void send(int payment);
  void showOutcome(const SynthesisOutcome& outcome, int kind);

  int kind_ = 1;
  Ref<CImage3DCacheUpdate> product_;
  Ref<CText3D> description_;
  Ref<CImage3DCacheUpdate> furnaceStone_;
  Ref<CImageTextture3D> selection_;
  std::vector<Ref<CImageTextture3D>> slots_;
  std::vector<Ref<RongluLine>> lines_;
  std::vector<Ref<CBmpNumEasy3D>> counters_;  // The furnace stone, then the three matter stones.
};
