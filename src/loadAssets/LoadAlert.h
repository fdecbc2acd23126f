// A modal alert made only of the package's pictures, for the time before the asset store is open.
#pragma once

#include <string>

#include "core/scene/ITips.h"
#include "ui/base/RSprite.h"

struct LoadAlertOptions {
  std::string title;  // The path of its picture; by default the plain notice title.
  bool ok = false;
  Action onOk;
  bool cancel = false;
  Action onCancel;
};

class LoadAlert : public RSprite, public ITips {
 public:
  static constexpr uint32_t kTextColor = 0x530E06;

  static Ref<LoadAlert> show(const std::string& html, Action onOk = {}, bool cancel = false, Action onCancel = {});
  static Ref<LoadAlert> showPanel(Ref<DisplayObject> content, int width, int height, LoadAlertOptions options = {});
  // A message without buttons. There is one at most.
  static void showWaiting(const std::string& html);
  static void closeWaiting();

  LoadAlert(Ref<DisplayObject> content, int width, int height, const LoadAlertOptions& options);

  void show();
  void close() { discard(); }

 private:
  void addButton(const std::string& name, double x, Action action);
  void stayOnTop();

  Size size_;
  Ref<RSprite> shade_;
};
