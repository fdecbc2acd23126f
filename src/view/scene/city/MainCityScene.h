// The home city's place in the scene layer. The city itself is drawn on the GPU layer by MainCityScene3D.
#pragma once

#include "view/scene/BasicScene.h"

class MainCityScene : public BasicScene {
 public:
  static MainCityScene& getInstance() { return singleton<MainCityScene>(); }

  void dispose() override;
  std::vector<int> uiTypeList() const override;

  // The building on which the city opens: the one that the player last entered. 0 for none.
  int clickBuildType = 0;

 protected:
  // The data's `storyId` names a story step to play.
  void onShow(const Value& data) override;

 private:
  void checkAchievements();

  int storyId_ = 0;
  bool achievementsChecked_ = false;
};
