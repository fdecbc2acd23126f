/*
 * Keeps an ordered list of children and a drawing that is made on the first call of graphics().
 * The list and the child's parent pointer change together in addChildAt and removeChild, which
 * then note the change, call the hook and, when on the stage, send an event through the child's
 * subtree. Each placement under a new parent also takes a rising mark, by which Stage tells what
 * came up after a tap.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Stage.h"

namespace {

void collectListening(DisplayObject& object, EventType<> type, std::vector<Ref<DisplayObject>>& found) {
  if (object.hasListener(type.name)) found.emplace_back(&object);
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) collectListening(*child, type, found);
  }
}

uint64_t latestMark = 0;

// The listeners are gathered before the first one is called, with references that keep them alive,
// so a handler may add or remove objects without upsetting the walk.
void emitInSubtree(DisplayObject& root, EventType<> type) {
  std::vector<Ref<DisplayObject>> listening;
  collectListening(root, type, listening);
  for (const auto& object : listening) object->emit(type);
}

}  // namespace

Sprite::Sprite() = default;

uint64_t DisplayObject::latestParentedMark() { return latestMark; }

Sprite::~Sprite() {
  // A child held elsewhere outlives this container and must not keep a pointer to it.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Sprite::dispose() {
  discardChildren();
  if (graphics_) graphics_->clear();
  DisplayObject::dispose();
}

void Sprite::addChildAt(Arg<DisplayObject> child, int index) {
  // A present child just moves within the list: no new mark, no hook and no added event.
  if (child->parent_ == this) return setChildIndex(child, index);
  if (const Sprite* sprite = child->asSprite(); sprite && sprite->contains(this)) {
    throw std::invalid_argument("an object cannot become its own descendant");
  }
  // Leaving the former parent may drop the last other reference, so this one keeps the child alive
  // until it is in the new list.
  const Ref<DisplayObject> held(child.get());
  while (child->parent_) child->removeFromParent();
  children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), held);
  child->parent_ = this;
  child->parentedMark_ = ++latestMark;
  contentChanged();
  childAdded(*child);
  if (onStage()) emitInSubtree(*child, kAddedToStage);
}

void Sprite::removeChild(Arg<DisplayObject> child) {
  if (!child || child->parent_ != this) return;
  const Ref<DisplayObject> held(child.get());
  children_.erase(children_.begin() + childIndex(child));
  child->parent_ = nullptr;
  contentChanged();
  childRemoved(*child);
  if (onStage()) emitInSubtree(*child, kRemovedFromStage);
}

void Sprite::removeChildren() {
  while (!children_.empty()) removeChild(children_.back());
}

// Takes the front child afresh on each round because discard() changes the list; the loop ends
// only once the discarded children have left it.
void Sprite::discardChildren() {
  while (!children_.empty()) children_.front()->discard();
}

Ref<DisplayObject> Sprite::childAt(int index) const { return children_.at(index); }

Ref<DisplayObject> Sprite::childByName(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

int Sprite::childIndex(Arg<const DisplayObject> child) const {
  const auto found = std::find(children_.begin(), children_.end(), child.get());
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

// The index is the child's place after the move. With A, B, C, D, moving A to 2 first leaves B, C,
// D and then gives B, C, A, D. The upper limit is one below the count, as the child is itself
// counted.
void Sprite::setChildIndex(Arg<DisplayObject> child, int index) {
  const int from = childIndex(child);
  if (from < 0) return;
  const int to = std::clamp(index, 0, numChildren() - 1);
  if (from == to) return;
  Ref<DisplayObject> held = children_[from];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + to, std::move(held));
  contentChanged();
}

void Sprite::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind) {
  const auto order = [&](const auto& a, const auto& b) { return isBehind(*a, *b); };
  // A list already in order returns here, so sorting on every frame does not mark the content as
  // changed.
  if (std::is_sorted(children_.begin(), children_.end(), order)) return;
  std::stable_sort(children_.begin(), children_.end(), order);
  contentChanged();
}

bool Sprite::contains(Arg<const DisplayObject> object) const {
  for (const DisplayObject* each = object.get(); each; each = each->parent()) {
    if (each == this) return true;
  }
  return false;
}

Graphics& Sprite::graphics() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  return *graphics_;
}

void Sprite::startDrag(std::optional<Rect> bounds) {
  const auto pointerInParent = [this] { return parent() ? parent()->mouse() : Stage::get().pointer(); };
  // The offset from pointer to position stays fixed during the drag. With the position at (100,
  // 50) and the pointer at (110, 70) it is (-10, -20), so a pointer at (150, 90) puts the sprite
  // at (140, 70).
  const Point grip = position() - pointerInParent();
  drag_ = listen(Stage::get(), Stage::kPointerMoved, [=, this] {
    const Point wanted = pointerInParent() + grip;
    setPosition(bounds ? bounds->clamp(wanted) : wanted);
  });
}

void Sprite::stopDrag() { drag_.cancel(); }

Rect Sprite::contentBounds() const { return graphics_ ? graphics_->bounds() : Rect(); }

bool Sprite::contentContains(Point local) const { return graphics_ && graphics_->contains(local); }

void Sprite::paint(Canvas& canvas) const {
  if (graphics_) graphics_->paint(canvas);
}

uint64_t Sprite::contentStamp() const {
  return std::max(DisplayObject::contentStamp(), graphics_ ? graphics_->stamp() : 0);
}
