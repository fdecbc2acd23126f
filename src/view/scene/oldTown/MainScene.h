// The older form of the home town, seen from the front. No registry key opens it. MainScene3D draws it.
#pragma once

#include "view/scene/BasicScene.h"

class MainScene : public BasicScene {
 public:
  static MainScene& getInstance() { return singleton<MainScene>(); }

  void dispose() override;
  void resize() override;
  std::vector<int> uiTypeList() const override;
  bool defersBattleAward() const override { return true; }

 protected:
  // The data's `storyId` names a story step to play.
  void onShow(const Value& data) override;

 private:
  void startStory();

  int storyId_ = 0;
  bool storyPending_ = false;
};
