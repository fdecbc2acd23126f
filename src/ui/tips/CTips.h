// The older tip binding: a tap on the object builds a display below or beside it, by the pointer, and the next tap
// disposes it.
//
//   CTips::bindingTxt(icon, Lan::t(kHint));
#pragma once

#include <string>

#include "platform/display/DisplayObject.h"

class RTipsData;

class CTips : public Object {
 public:
  using Factory = std::function<Ref<DisplayObject>()>;

  // Without `isClickClose` only a tap outside closes the display; without `isMouseEvent` only `show` opens it, and
  // with it the object's input is turned on. The binding ends when its object is disposed.
  static void binding(Arg<DisplayObject> object, Factory factory, bool isClickClose = true, bool isMouseEvent = true);
  static void bindingTxt(Arg<DisplayObject> object, std::string html, int width = 360);
  static Ref<CTips> getCTips(Arg<DisplayObject> object);
  // Whether a tap on the object opens a display of this binding.
  static bool opensOnTap(const DisplayObject& object);
  static void delBinding(Arg<DisplayObject> object);
  static Ref<DisplayObject> CreateRTipsText(std::string html, int width);
  static Ref<DisplayObject> CreateRTipsData(Ref<RTipsData> description, int width = 400);
  // A control that a tip beside its subject keeps clear of while it shows, as long as it lives: a screen's Back
  // button, which a tip must not hide.
  static void keepClearOf(DisplayObject& control);

  CTips(Factory factory, bool isClickClose) : factory_(std::move(factory)), clickClose_(isClickClose) {}
  void dispose() override;

  void show();
  // Removes the display and disposes it; a display that keeps itself through its dispose can be shown again.
  void hide();
  bool isShown() const { return display_ != nullptr; }

 private:
  Factory factory_;
  bool clickClose_;
  bool onTap_ = false;
  // The bound object, which ends the binding on its disposal.
  const DisplayObject* subject_ = nullptr;
  Ref<DisplayObject> display_;
  UniqueHandle objectDisposal_;
  UniqueHandle arming_;
  UniqueHandle outsideTap_;
};
