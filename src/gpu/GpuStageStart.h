// The root of the GPU layer. A scene shows its box with start() and empties the layer with stop():
//
//   GpuStageStart::start<MainLine3D>(guard([this] { enter(); }), backgroundId);   // Calls SSStart(backgroundId).
#pragma once

#include "gpu/IGpuStageBox.h"
#include "platform/display/Sprite.h"

class Texture;

class GpuStageStart : public Sprite {
 public:
  // Raised on the stage for a press on classic content, which the stage itself no longer sees once the layer exists.
  static constexpr EventType<MouseEvent> kStageMouseDown{"stage_mouse_down"};

  // Shows a new Box, then runs `callFun`. The first start of a run waits for the layer; later ones act at once.
  template <class Box, class... Args>
  static void start(Action callFun = nullptr, Args... args) {
    startWith([args...](GpuStageStart& root) { root.add<Box>()->SSStart(args...); }, std::move(callFun));
  }
  // Disposes the boxes, and forgets one that is still waiting.
  static void stop();

  // Null until the layer is ready.
  static GpuStageStart* getMe();
  // The first child that is a T. Empty when there is none, or no layer.
  template <class T>
  static Ref<T> getChild() {
    if (!getMe()) return nullptr;
    for (const auto& child : getMe()->children()) {
      if (auto found = child.template as<T>()) return found;
    }
    return nullptr;
  }

  // The transparent picture that an image shows until its own has arrived.
  static const Ref<Texture>& defaultTexture();

  // Until the layer exists, every press on the stage is sent again as kStageMouseDown.
  static void relayStagePresses();

 private:
  static void startWith(std::function<void(GpuStageStart&)> showBox, Action callFun);
};
