// The divine furnace. The scene itself only starts the GPU layer with SuperSuitScene3D, which draws all but the
// dialogs, and lays the training pool above it.
#pragma once

#include "view/scene/BasicScene.h"

class PSwfLoaderContainer;
struct HuoluData;
struct InfoSystemJump;

class SuperSuitScene : public BasicScene {
 public:
  static SuperSuitScene& getInstance() { return singleton<SuperSuitScene>(); }

  void dispose() override;
  std::vector<int> uiTypeList() const override { return {}; }

  // Whether the loading cover has finished during this visit.
  bool isLoadingUIClose() const { return loadingOK_; }
  const Ref<InfoSystemJump>& infoJump() const { return infoJump_; }

  // The pool of the furnace's experience, over the GPU layer at a point of the stage.
  void showPool(int x, int y, const Ref<HuoluData>& furnace);
  void hidePool();
  // Follows the way back of the jump that led here, or else goes to the city.
  void leave();

 protected:
  void onShow(const Value& data) override;

 private:
  void fillPool(const HuoluData& furnace);

  Ref<InfoSystemJump> infoJump_;
  Ref<PSwfLoaderContainer> pool_;
  UniqueHandle fill_;
  double fillTo_ = 0;
  bool loadingOK_ = false;
};
