// The dialog that screens use, with one factory for each way of opening it:
//
//   dialog_ = PAlertPanel::showMyPanel("shop_buy_alert", content, 600, 400, {.title = path, .ok = true, .onOk = buy});
//
// A dialog disposes itself and its content when it has closed, so keep it in a Weak.
#pragma once

#include "ui/alert/PAlertObject.h"

class PAlertPanel : public PAlertObject {
 public:
  // Queued under the default, the tips, the UI or the given type.
  static Ref<PAlertPanel> showPanel(Ref<DisplayObject> content, int width, int height, AlertOptions options = {});
  static Ref<PAlertPanel> showTipsPanel(Ref<DisplayObject> content, int width, int height, AlertOptions options = {});
  static Ref<PAlertPanel> showUIPanel(Ref<DisplayObject> content, int width, int height, AlertOptions options = {});
  static Ref<PAlertPanel> showMyPanel(const std::string& type, Ref<DisplayObject> content, int width, int height,
                                      AlertOptions options = {});
  // At once, outside the queue.
  static Ref<PAlertPanel> showForcePanel(Ref<DisplayObject> content, int width, int height, AlertOptions options = {});
  // With a Close button alone. Unless `open` is set, the caller opens it.
  static Ref<PAlertPanel> showSimplePanel(const std::string& type, Ref<DisplayObject> content, int width, int height,
                                          Action onClose = {}, const std::string& background = "img_guid9",
                                          bool open = false);

  // Hides the background, title and buttons, for a content that draws its own frame.
  void hideFrame();
};
