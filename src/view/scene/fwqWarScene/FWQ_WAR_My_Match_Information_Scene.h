// The player's path through the tournament: the fights round by round, each round closed by whether the player went
// on or was eliminated there.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class FWQ_WAR_My_Match_Information_Panel;

class FWQ_WAR_My_Match_Information_Scene : public BasicScene {
 public:
  static FWQ_WAR_My_Match_Information_Scene& getInstance() { return singleton<FWQ_WAR_My_Match_Information_Scene>(); }

  // The cards: each round's fights in the server's order, then its outcome {now_round, winBoo} where `status` holds
  // a number for it. Nothing without `status`, or with an empty `list` or `status`.
  static std::vector<Value> entries(const Value& reply);

  void dispose() override;
  const Ref<FWQ_WAR_My_Match_Information_Panel>& strip() const { return strip_; }

 protected:
  void onShow(const Value& reply) override;

 private:
  Ref<RSprite> view_;
  Ref<FWQ_WAR_My_Match_Information_Panel> strip_;
};
