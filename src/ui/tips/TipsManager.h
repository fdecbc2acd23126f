// Opens the tip that is bound to an object when the object is tapped, and keeps one such tip open at a time.
#pragma once

#include <map>

#include "platform/base/Object.h"
#include "platform/display/InputEvents.h"
#include "ui/base/TipBinding.h"

class TipsManager {
 public:
  static TipsManager& getInstance() { return singleton<TipsManager>(); }

  // A tap on the object, or on a picture or text inside it, opens the tip; a drag does not. Binding turns the object's
  // input on. A binding ends when its object is disposed.
  void binding(Arg<DisplayObject> object, TipsFactory factory);
  // The two halves of `binding`.
  void addBinding(Arg<DisplayObject> object, TipsFactory factory);
  void addMouseHandler(Arg<DisplayObject> object);
  void removeMouseHandler(Arg<DisplayObject> object);
  void delBinding(Arg<DisplayObject> object);
  void delBindingList(const std::vector<Ref<DisplayObject>>& objects);

  // Whether a tap on the object opens a tip of its own.
  bool opensTip(const DisplayObject& object) const;
  void showTipsByObject(Arg<DisplayObject> object);
  void showTipsByFun(TipsFactory factory);
  const Ref<BasicTips>& getTips() const { return tips_; }
  void hide();

 private:
  struct Binding {
    TipsFactory factory;
    UniqueHandle press;
    UniqueHandle click;
  };

  Binding& bindingOf(DisplayObject& object);
  Binding* find(Arg<DisplayObject> object);
  const DisplayObject* tappedBinding(const MouseEvent& event) const;
  void click(MouseEvent& event);

  std::map<const DisplayObject*, Binding> bindings_;
  Ref<BasicTips> tips_;
  Point pressedAt_;
};
