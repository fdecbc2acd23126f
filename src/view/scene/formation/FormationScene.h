// The formation scene. All but its dialogs is drawn by FormationScene3D on the GPU layer.
#pragma once

#include "view/scene/BasicScene.h"

struct InfoSystemJump;

class FormationScene : public BasicScene {
 public:
  static FormationScene& getInstance() { return singleton<FormationScene>(); }

  void dispose() override;
  std::vector<int> uiTypeList() const override { return {}; }

  // Whether the loading cover has finished.
  bool loadingOK() const { return loadingOK_; }
  // The sheet of the study dialog, which starts loading when it is first asked for.
  const Ref<CBigImages>& bigImages2d();
  // Follows the way back of the jump that led here, or else goes to the city.
  void leave();

 protected:
  void onShow(const Value& data) override;

 private:
  Ref<InfoSystemJump> infoJump_;
  Ref<CBigImages> bigImages2d_;
  bool loadingOK_ = false;
};
