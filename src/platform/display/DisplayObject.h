// A node of the scene graph, on the classic tree or the GPU layer alike. Angles are degrees on both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/display/ChangeStamp.h"
#include "platform/display/Color.h"
#include "platform/display/InputEvents.h"
#include "platform/tween/Tween.h"

class Canvas;
class Sprite;

// Why an object takes no input. A control may be kept from its taps only for a reason stated here, given with the
// switch; the `controls` guard of the journeys fails one kept without it.
enum class InputOff : uint8_t {
  kUnstated,  // No reason: a control that this keeps from its taps is a fault.
  kChosen,    // The chosen tab or entry of a choice, which a tap would not change.
  kGreyed,    // A greyed control for what cannot be done now: locked, spent, not yet due.
  kEmpty,     // An empty slot, seat or row, with nothing in it that a tap would act on.
  kShowOnly,  // A cell or face only shown, in a list or control whose cells all listen: a press goes on to its holder.
  kHeld,      // Held while an animation, a transition or a request runs; input comes back when it ends.
};

// How objects that turn about the vertical axis are seen. The centre is in the parent's coordinates.
struct Perspective {
  Point center;
  double fieldOfView = 55;
};

class DisplayObject : public Object {
 public:
  static constexpr EventType<> kAddedToStage{"addedToStage"};
  static constexpr EventType<> kRemovedFromStage{"removedFromStage"};

  DisplayObject();
  ~DisplayObject() override;

  Sprite* parent() const { return parent_; }
  bool onStage() const;
  bool onGpuLayer() const;
  // On the stage, with itself and all its ancestors visible.
  bool isShown() const;
  void removeFromParent();
  // Takes the object off its parent and disposes it. `dispose` alone leaves it in place, empty.
  void discard();
  void bringToFront();

  const std::string& name() const;
  void setName(std::string name);

  double x() const { return x_; }
  double y() const { return y_; }
  Point position() const { return {x_, y_}; }
  void setX(double x) { setPosition(x, y_); }
  void setY(double y) { setPosition(x_, y); }
  void setPosition(double x, double y);
  void setPosition(Point p) { setPosition(p.x, p.y); }
  void moveBy(double dx, double dy) { setPosition(x_ + dx, y_ + dy); }
  // Puts the middle of the object's bounds on a point of its parent.
  void centerOn(Point p);

  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double scale) { setScale(scale, scaleY_); }
  void setScaleY(double scale) { setScale(scaleX_, scale); }
  void setScale(double scale) { setScale(scale, scale); }
  void setScale(double scaleX, double scaleY);
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  Point skew() const;
  void setSkew(double degreesX, double degreesY);
  // The point of the object that lies at its position, and about which it scales and turns.
  Point pivot() const { return pivot_; }
  void setPivot(double x, double y);
  void centerPivot();
  double rotationY() const;
  void setRotationY(double degrees);
  // Holds for the object and its descendants. Without one, an object is seen from straight ahead.
  const std::optional<Perspective>& perspective() const;
  void setPerspective(std::optional<Perspective> perspective);

  // From the object's coordinates to its parent's, scroll offset included.
  Matrix matrix() const;
  void setMatrix(const Matrix& matrix);
  Matrix globalMatrix() const;

  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode mode);
  const ColorTransform& colorTransform() const;
  void setColorTransform(const ColorTransform& transform);
  const std::vector<Filter>& filters() const;
  void setFilters(std::vector<Filter> filters);
  void setFilter(const Filter& filter);
  void clearFilters();

  // The mask's shape limits drawing and hits; the mask itself is not drawn. One without a parent lies in the
  // coordinates of this object's parent.
  DisplayObject* mask() const;
  void setMask(Arg<DisplayObject> mask);
  bool isMask() const { return maskUses_ > 0; }
  // From the mask's coordinates to this object's.
  Matrix maskMatrix() const;
  // Shows only this part of the content. A scroll rectangle also shifts that part to the origin.
  const std::optional<Rect>& clipRect() const;
  void setClipRect(std::optional<Rect> rect);
  std::optional<Rect> scrollRect() const;
  void setScrollRect(std::optional<Rect> rect);

  // In the object's own coordinates, hidden children included.
  Rect localBounds() const;
  // In the parent's coordinates, or in those of any other object.
  Rect bounds() const;
  Rect boundsIn(Arg<const DisplayObject> space) const;
  Rect designBounds() const;
  // The size in the parent's coordinates. Setting it scales the object, unless a class has a box of its own.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double width);
  virtual void setHeight(double height);
  void setSize(double width, double height);

  // Global coordinates are device pixels on both layers; design pixels are those of the game's layout.
  Point localToGlobal(Point local = {}) const;
  Point globalToLocal(Point global) const;
  Point localToDesign(Point local = {}) const;
  Point designToLocal(Point design) const;
  Point localTo(Arg<const DisplayObject> space, Point local = {}) const;
  // The pointer in this object's coordinates.
  Point mouse() const;

  // Classic tree: whether the object itself can be the target. GPU layer: whether its subtree can be touched.
  bool mouseEnabled() const { return mouseEnabled_; }
  // A control that is switched off says why; a picture or text that lets taps through to its container need not.
  void setMouseEnabled(bool enabled, InputOff why = InputOff::kUnstated) {
    mouseEnabled_ = enabled;
    mouseOff_ = enabled ? InputOff::kUnstated : why;
  }
  // The reason given when input was last switched off; kUnstated while it is on.
  InputOff mouseOffReason() const { return mouseOff_; }
  // Whether a global point is on the drawn shape of the subtree, or only within its bounds.
  bool hitTestPoint(Point global, bool exactShape = true) const;
  // False where the clip rectangle or the mask hides a point of the object.
  bool isUnclipped(Point local) const;

  // What a kind of object supplies about its own content, children aside.
  virtual Rect contentBounds() const { return {}; }
  virtual bool contentContains(Point local) const { return contentBounds().contains(local); }
  virtual void paint(Canvas& canvas) const {}
  virtual uint64_t contentStamp() const { return contentStamp_.value(); }
  // The asset path or region name of the picture shown, for journeys.
  virtual std::string imageName() const { return {}; }
  // On the classic tree, a press on an object that is not interactive goes to its container.
  virtual bool isInteractive() const { return false; }
  virtual const Sprite* asSprite() const { return nullptr; }

  // For renderers: when place, visibility, alpha or blending last changed, and room for a cache.
  uint64_t placementStamp() const { return placementStamp_.value(); }
  // Rises each time an object is given a parent: what holds a higher mark than a reading was put in place after it.
  uint64_t parentedMark() const { return parentedMark_; }
  static uint64_t latestParentedMark();
  mutable std::shared_ptr<void> rendererData;

 protected:
  void contentChanged() { contentStamp_.renew(); }
  void route(Event& event) override;

 private:
  friend class Sprite;
  struct Extras;

  const Extras& extras() const;
  Extras& editExtras();
  Rect boundsUnder(const Matrix& transform) const;
  bool shapeContains(Point local) const;

  Sprite* parent_ = nullptr;  // The parent clears it when it lets go.
  uint64_t parentedMark_ = 0;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  Point pivot_;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  InputOff mouseOff_ = InputOff::kUnstated;
  BlendMode blendMode_ = BlendMode::Normal;
  int maskUses_ = 0;
  ChangeStamp placementStamp_;
  ChangeStamp contentStamp_;
  std::unique_ptr<Extras> extras_;  // The properties that few objects use.
};
