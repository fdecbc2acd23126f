/*
 * Owns the single root of the GPU layer and shows scene boxes in it. startWith() stores the
 * request and places the viewport, then shows the box at once if the root exists. The first call
 * posts the making of the root instead, and the box is shown when that has run. There is one slot
 * for a waiting request, so a later start replaces an earlier one, and stop() can withdraw it.
 */
#include "gpu/GpuStageStart.h"

#include "core/GameManager.h"
#include "gpu/texture/TextureCacheManager.h"
#include "platform/base/Loop.h"
#include "platform/display/Stage.h"
#include "platform/texture/Texture.h"

namespace {

struct Layer {
  // Set as soon as the making of the root is posted, while `root` is filled only when it has run.
  // Between the two, a further start just waits.
  bool created = false;
  Ref<GpuStageStart> root;
  std::function<void(GpuStageStart&)> pendingBox;
  Action pendingAction;
  UniqueHandle stageRelay;
};

Layer& layer() { return singleton<Layer>(); }

void gpuStageEvent(const MouseEvent& press) {
  MouseEvent copy = press;
  Stage::get().dispatch(GpuStageStart::kStageMouseDown, copy);
}

void keepClassicPressesFromTheStage() {
  // With the relay left on, presses outside both boxes would still be sent again from the stage.
  layer().stageRelay.cancel();
  for (const auto& box : {GameManager::gameBox, GameManager::lodingBox}) {
    Loop::forever().listen(box, Mouse::kDown, [](MouseEvent& press) {
      press.stopPropagation();
      gpuStageEvent(press);
    });
  }
}

// The design box at the game's scale, in whole pixels and centred on the screen; at the design's own scale, the screen.
void placeViewport() {
  const double scale = GameManager::gameBox->scaleX();
  Sprite& viewport = Stage::get().gpuRoot();
  if (scale == 1) {
    viewport.setPosition(0, 0);
    viewport.setScale(1);
    return;
  }
  // The size is cut to whole pixels and the scale worked out again from it. A design width of 1001
  // at scale 1.5 gives 1501, and so a scale of 1501 / 1001; on a screen 1600 wide the left edge is
  // (1600 - 1501) >> 1 = 49.
  const int width = static_cast<int>(GameManager::windowsWidth * scale);
  const int height = static_cast<int>(GameManager::windowsHeight * scale);
  viewport.setPosition((GameManager::MstageWidth - width) >> 1, (GameManager::MstageHeight - height) >> 1);
  viewport.setScale(1.0 * width / GameManager::windowsWidth, 1.0 * height / GameManager::windowsHeight);
}

void showPending() {
  // Both slots are emptied before either function runs, so a box or action that calls start()
  // itself doesn't show the old request twice or lose the new one.
  const auto showBox = std::exchange(layer().pendingBox, nullptr);
  const Action ready = std::exchange(layer().pendingAction, nullptr);
  if (!showBox) return;
  showBox(*layer().root);
  if (ready) ready();
}

}  // namespace

void GpuStageStart::startWith(std::function<void(GpuStageStart&)> showBox, Action callFun) {
  layer().pendingBox = std::move(showBox);
  layer().pendingAction = std::move(callFun);
  // The layer is made once, but each start of a game lays out its design box anew, and its scenes the layer with it.
  placeViewport();
  if (layer().root) return showPending();
  // The task already posted will show whatever is in the slot when it runs, including the request
  // just stored.
  if (std::exchange(layer().created, true)) return;

  keepClassicPressesFromTheStage();
  Loop::post([] {
    layer().root = Stage::get().gpuRoot().add<GpuStageStart>();
    showPending();
  });
}

void GpuStageStart::stop() {
  layer().pendingBox = nullptr;
  layer().pendingAction = nullptr;
  if (layer().root) {
    // Walks a copy, because discarding a child changes the root's own list. Children that aren't
    // boxes stay.
    for (const auto& child : std::vector(layer().root->children())) {
      if (child.as<IGpuStageBox>()) child->discard();
    }
  }
  TextureCacheManager::getInstance().disponse();
}

GpuStageStart* GpuStageStart::getMe() { return layer().root.get(); }

const Ref<Texture>& GpuStageStart::defaultTexture() {
  static const Ref<Texture> texture = make<Texture>(2, 2);
  return texture;
}

void GpuStageStart::relayStagePresses() {
  layer().stageRelay = Loop::forever().listen(Stage::get(), Mouse::kDown, gpuStageEvent);
}
