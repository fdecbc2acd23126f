// The tooltip of an object of the GPU layer: a tap shows a new classic panel at the pointer, and the next click closes
// it.
#pragma once

#include "platform/display/DisplayObject.h"

class CTips3D : public Object {
 public:
  using Factory = std::function<Ref<DisplayObject>()>;  // It may give nothing.

  // Replaces the object's binding, which ends when the object is disposed. Without `isClickClose` a click on the panel
  // leaves it open; without `isMouseEvent` only `show` opens it.
  static void binding(Arg<DisplayObject> object, Factory factory, bool isClickClose = true, bool isMouseEvent = true);
  static void bindingTxt(Arg<DisplayObject> object, std::string html, int tipsWidth = 360, bool isMouseEvent = true);
  static Ref<CTips3D> getCTips(Arg<DisplayObject> object);
  static void delBinding(Arg<DisplayObject> object);

  CTips3D(Factory factory, bool isClickClose) : factory_(std::move(factory)), isClickClose_(isClickClose) {}

  void show();
  void hide();
  // Ends the binding.
  void close() { bound_.cancel(); }

 private:
  Factory factory_;
  bool isClickClose_;
  Ref<DisplayObject> panel_;
  Handle bound_;
  UniqueHandle dismissal_;
};
