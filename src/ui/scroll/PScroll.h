// A window over content that is dragged along one axis and eases back into range, with no inertia. Content smaller
// than the window settles at its home position.
#pragma once

#include "ui/base/RUIComponent.h"
#include "ui/scroll/Axis.h"
#include "ui/scroll/PressTracker.h"

class PScrollContainer;
class Shape;

class PScroll : public RUIComponent {
 public:
  // The forms that end in _CENTER centre the content while it is smaller than the window.
  enum Home {
    AUTO_TOP,
    AUTO_LEFT,
    AUTO_BOTTOM,
    AUTO_RIGHT,
    AUTO_CENTER,
    AUTO_TOP_CENTER,
    AUTO_LEFT_CENTER,
    AUTO_BOTTOM_CENTER,
    AUTO_RIGHT_CENTER,
  };
  static constexpr Axis MOVE_UP_DOWN = Axis::vertical();
  static constexpr Axis MOVE_LEFT_RIGHT = Axis::horizontal();

  // Presses on `mouseObject` start a drag; without one, presses on the content do.
  PScroll(double x, double y, double maxWidth, double maxHeight, Ref<Sprite> content,
          Arg<DisplayObject> mouseObject = nullptr, Home home = AUTO_TOP, Axis axis = MOVE_UP_DOWN);

  void addMouseObject(Arg<DisplayObject> object);
  const Ref<Sprite>& getDisplay() const { return content_; }

  // These three slide: to the home position, back into range, and to a point of the content.
  void update();
  void autoMove();
  void scrollTo(double offsetX, double offsetY);

  double maxWidth() const { return window_.width; }
  double maxHeight() const { return window_.height; }
  void setMaxHeight(double height) { setMaxWidthHeight(window_.width, height); }
  void setMaxWidthHeight(double width, double height);

 protected:
  // Every frame while the content is dragged or slides.
  virtual void moved() {}

 private:
  Point homePosition(Point from) const;
  Point rangePosition(Point from) const;
  void measure();
  void slide(Point target, Duration time, Action then = {});
  void watchMovement();
  void announce();
  bool wheel(double distance);
  void press();

  Size window_;
  const Ref<Sprite> content_;
  const Ref<PScrollContainer> container_;  // The content, when it is one.
  const Home home_;
  const Axis axis_;
  Ref<Shape> windowMask_;
  PressTracker press_;
  UniqueHandle movement_;
};
