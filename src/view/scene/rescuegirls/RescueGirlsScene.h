// The rescue: a timed visit that holds one sub-scene at a time (the tavern, the chapter map or the black market) and
// the feature's pop-ups above it. The visit lasts from the entry answer to the scene's disposal; its countdown ends it,
// and it owns the line-up cache for that long.
#pragma once

#include <vector>

#include "view/scene/BasicScene.h"

class PCountdown;

class RescueGirlsScene : public BasicScene {
 public:
  static constexpr int kTavern = 0, kMap = 1, kShop = 2;
  static constexpr char GIRLSERVICE_INTO[] = "GirlService.into";
  static constexpr uint32_t kVisitOverText = 420012;

  static RescueGirlsScene& getInstance() { return singleton<RescueGirlsScene>(); }

  void dispose() override;
  void callBack(const std::string& command, const Value& content) override;
  std::vector<int> uiTypeList() const override { return {}; }

  // Closes the sub-scene shown and shows that of `type`; any other number leaves none.
  void switchScene(int type, const Value& data = {});
  // Where the pop-ups go: above the sub-scene, in the stage's coordinates.
  Sprite& popUpLayer();

  int scene_type = kTavern;  // The sub-scene shown last.

 protected:
  void onShow(const Value& data) override;

 private:
  void enter(const Value& content);
  void offerWayOut();

  Ref<RSprite> subLayer_;
  Ref<RSprite> popUps_;
  IScene* current_ = nullptr;
  Ref<PCountdown> countdown_;
};
