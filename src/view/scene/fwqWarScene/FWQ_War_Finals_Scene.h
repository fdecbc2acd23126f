// One round of the finals: its pairs in a strip, the clock to its next step, and the player's bonuses and inspiration.
// Every reply of a finals round builds the screen anew.
#pragma once

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class FWQ_War_Finals_Panel;
class PBmpButton;
class PCountdown;

class FWQ_War_Finals_Scene : public BasicScene {
 public:
  static FWQ_War_Finals_Scene& getInstance() { return singleton<FWQ_War_Finals_Scene>(); }

  void updata(const Value& reply);
  void dispose() override;

  const Ref<FWQ_War_Finals_Panel>& panel() const { return panel_; }
  const Ref<PBmpButton>& inspireButton() const { return inspire_; }

 protected:
  void onShow(const Value& reply) override;

 private:
  void startClock();
  void showLine(const std::string& html);
  void inspire();

  Value reply_;
  Ref<RSprite> view_;
  Ref<FWQ_War_Finals_Panel> panel_;
  Ref<PBmpButton> bonus_;
  Ref<PBmpButton> inspire_;
  Ref<TextField> line_;
  Ref<PCountdown> countDown_;
};
