// A container with a vector drawing beneath its children. It owns its children and disposes them with itself.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

class Sprite : public DisplayObject {
 public:
  Sprite();
  ~Sprite() override;
  void dispose() override;

  // Make a child and add it on top: `auto ok = addAt<PBmpButton>({400, 520}, sheet, "btn_ok");`
  template <class T, class... Args>
  Ref<T> add(Args&&... args) {
    return addChild(make<T>(static_cast<Args&&>(args)...));
  }
  template <class T, class... Args>
  Ref<T> addAt(Point position, Args&&... args) {
    return addChild(make<T>(static_cast<Args&&>(args)...), position);
  }
  // Add an existing object on top, taking it from its former parent, and hand it back.
  template <class T>
  Ref<T> addChild(Ref<T> child) {
    addChildAt(child, numChildren());
    return child;
  }
  template <class T>
  Ref<T> addChild(Ref<T> child, Point position) {
    child->setPosition(position);
    addChildAt(child, numChildren());
    return child;
  }
  void addChild(DisplayObject& child) { addChildAt(child, numChildren()); }
  void addChild(DisplayObject* child) { addChildAt(child, numChildren()); }
  // An index beyond either end means that end.
  void addChildAt(Arg<DisplayObject> child, int index);

  // These two do not dispose. An object that is not a child is ignored.
  void removeChild(Arg<DisplayObject> child);
  void removeChildren();
  // Disposes and removes every child.
  void discardChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  const std::vector<Ref<DisplayObject>>& children() const { return children_; }
  Ref<DisplayObject> childAt(int index) const;
  Ref<DisplayObject> childByName(std::string_view name) const;
  // -1 for an object that is not a child.
  int childIndex(Arg<const DisplayObject> child) const;
  void setChildIndex(Arg<DisplayObject> child, int index);
  void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind);
  // Whether the object is this one or lies anywhere below it.
  bool contains(Arg<const DisplayObject> object) const;

  Graphics& graphics();

  // When false, a press on a descendant has this container as its target.
  bool mouseChildren() const { return mouseChildren_; }
  // A container that answers the press itself, as a card does, keeps its children from input and needs no reason;
  // one that keeps controls from their taps says why.
  void setMouseChildren(bool enabled, InputOff why = InputOff::kUnstated) {
    mouseChildren_ = enabled;
    childrenOff_ = enabled ? InputOff::kUnstated : why;
  }
  // As `mouseOffReason`, for the children's input.
  InputOff childrenOffReason() const { return childrenOff_; }
  // Follows the pointer until `stopDrag`; `bounds` limits the position, in the parent's coordinates.
  void startDrag(std::optional<Rect> bounds = {});
  void stopDrag();

  Rect contentBounds() const override;
  bool contentContains(Point local) const override;
  void paint(Canvas& canvas) const override;
  uint64_t contentStamp() const override;
  bool isInteractive() const override { return true; }
  const Sprite* asSprite() const final { return this; }

 protected:
  virtual void childAdded(DisplayObject& child) {}
  virtual void childRemoved(DisplayObject& child) {}

 private:
  std::vector<Ref<DisplayObject>> children_;
  std::unique_ptr<Graphics> graphics_;
  UniqueHandle drag_;
  bool mouseChildren_ = true;
  InputOff childrenOff_ = InputOff::kUnstated;
};
