/*
 * Places an object in its parent, measures it, tests points against it and carries events along
 * its ancestors. Position, scale, turn, skew, pivot and scroll offset are folded into one
 * transform by matrix(); bounds, hit tests and coordinate conversions climb the parents or descend
 * through a Sprite's children with it. Changes of place, alpha, blending or tint renew the
 * placement stamp, while filters, masks and clipping renew the content stamp. Rarer properties lie
 * in a separate block that is made on the first write.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"

// `scrolls` is true only while `clipRect` holds a value; matrix() and boundsUnder() dereference
// the rectangle on the strength of that.
struct DisplayObject::Extras {
  std::string name;
  Point skew;
  double rotationY = 0;
  std::optional<Perspective> perspective;
  ColorTransform colorTransform;
  std::vector<Filter> filters;
  Ref<DisplayObject> mask;
  std::optional<Rect> clipRect;
  bool scrolls = false;
};

namespace {

// Finite values are held within this distance of 0, so 3e7 becomes 1e7. Infinities and NaN become
// 0 and not the limit.
constexpr double kFarthest = 1e7;

// Layout often divides by numbers from the server; the result must never poison a transform.
double sane(double value) { return std::isfinite(value) ? std::clamp(value, -kFarthest, kFarthest) : 0; }

// An object without a parent is its own root, so a detached subtree matches neither the stage nor
// the GPU root.
const DisplayObject& rootOf(const DisplayObject& object) { return object.parent() ? rootOf(*object.parent()) : object; }

// From one object's coordinates to another's. Stopping at an ancestor keeps the result exact and survives a scale of 0.
Matrix matrixBetween(const DisplayObject& from, const DisplayObject& to) {
  Matrix matrix;
  for (const DisplayObject* object = &from; object; object = object->parent()) {
    if (object == &to) return matrix;
    matrix = matrix.then(object->matrix());
  }
  // `to` is not an ancestor of `from` here. The loop has therefore built the whole global matrix,
  // and the way down to `to` is the inverse of its own.
  return matrix.then(to.globalMatrix().inverted());
}

}  // namespace

DisplayObject::DisplayObject() = default;

// Gives back this object's use of its mask; otherwise the mask would go on counting as one and
// stay undrawn.
DisplayObject::~DisplayObject() { setMask(nullptr); }

// Objects without a block of their own read shared defaults. Writers must go through editExtras(),
// or they would change the defaults for other objects.
const DisplayObject::Extras& DisplayObject::extras() const { return extras_ ? *extras_ : singleton<Extras>(); }

DisplayObject::Extras& DisplayObject::editExtras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

bool DisplayObject::onStage() const { return &rootOf(*this) == &Stage::get() || onGpuLayer(); }

bool DisplayObject::onGpuLayer() const { return &rootOf(*this) == &Stage::get().gpuRoot(); }

bool DisplayObject::isShown() const { return visible_ && (parent_ ? parent_->isShown() : onStage()); }

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void DisplayObject::discard() {
  removeFromParent();
  dispose();
}

void DisplayObject::bringToFront() {
  if (parent_) parent_->setChildIndex(this, parent_->numChildren());
}

const std::string& DisplayObject::name() const { return extras().name; }

void DisplayObject::setName(std::string name) { editExtras().name = std::move(name); }

// A repeated value takes no stamp, so it does not outdate a cached rendering.
void DisplayObject::setPosition(double x, double y) {
  if (x == x_ && y == y_) return;
  x_ = sane(x);
  y_ = sane(y);
  placementStamp_.renew();
}

// Moves by the gap between the wanted and the present centre: at (10, 10) with its centre at (30,
// 20), going to (100, 100) sets the position to (80, 90).
void DisplayObject::centerOn(Point p) { setPosition(position() + p - bounds().center()); }

void DisplayObject::setScale(double scaleX, double scaleY) {
  if (scaleX == scaleX_ && scaleY == scaleY_) return;
  scaleX_ = sane(scaleX);
  scaleY_ = sane(scaleY);
  placementStamp_.renew();
}

void DisplayObject::setRotation(double degrees) {
  if (degrees == rotation_) return;
  rotation_ = sane(degrees);
  placementStamp_.renew();
}

Point DisplayObject::skew() const { return extras().skew; }

void DisplayObject::setSkew(double degreesX, double degreesY) {
  const Point next(sane(degreesX), sane(degreesY));
  // A zero skew on a plain object equals the shared default and returns here, before a block is
  // allocated.
  if (next == skew()) return;
  editExtras().skew = next;
  placementStamp_.renew();
}

// The position stays, so a new pivot shifts the picture. An unscaled box from 0 to 100 placed at x
// = 0 reaches from -50 to 50 once its pivot is 50.
void DisplayObject::setPivot(double x, double y) {
  if (Point(x, y) == pivot_) return;
  pivot_ = {sane(x), sane(y)};
  placementStamp_.renew();
}

void DisplayObject::centerPivot() {
  const Point center = localBounds().center();
  setPivot(center.x, center.y);
}

double DisplayObject::rotationY() const { return extras().rotationY; }

// matrix() takes no account of this turn or of the perspective, so bounds, hit tests and
// coordinate conversions ignore both.
void DisplayObject::setRotationY(double degrees) {
  if (degrees == rotationY()) return;
  editExtras().rotationY = sane(degrees);
  placementStamp_.renew();
}

const std::optional<Perspective>& DisplayObject::perspective() const { return extras().perspective; }

void DisplayObject::setPerspective(std::optional<Perspective> perspective) {
  editExtras().perspective = perspective;
  placementStamp_.renew();
}

Matrix DisplayObject::matrix() const {
  Matrix m = Matrix::scaling(scaleX_, scaleY_);
  Point origin = pivot_;
  if (rotation_ != 0 || extras_) {
    const Extras& more = extras();
    // The two axes turn separately: skew.y moves the x axis and skew.x the y axis. With no skew
    // both angles are the rotation.
    const double angleOfX = toRadians(rotation_ + more.skew.y);
    const double angleOfY = toRadians(rotation_ + more.skew.x);
    m = {scaleX_ * std::cos(angleOfX), scaleX_ * std::sin(angleOfX), -scaleY_ * std::sin(angleOfY),
         scaleY_ * std::cos(angleOfY)};
    if (more.scrolls) origin = origin + more.clipRect->topLeft();
  }
  // Chosen so that `origin` lands on the position. With scale 2, pivot 10 and x = 100, tx is 80,
  // and local 10 maps to 2 * 10 + 80 = 100.
  m.tx = x_ - m.a * origin.x - m.c * origin.y;
  m.ty = y_ - m.b * origin.x - m.d * origin.y;
  return m;
}

void DisplayObject::setMatrix(const Matrix& m) {
  // A mirror shows as a negative scale, on the axis that leaves the smaller turn.
  const bool mirrored = m.determinant() < 0;
  const double signX = mirrored && m.a < 0 ? -1 : 1;
  const double signY = mirrored ? -signX : 1;
  const double angleOfX = toDegrees(std::atan2(m.b * signX, m.a * signX));
  const double angleOfY = toDegrees(std::atan2(-m.c * signY, m.d * signY));
  // With the pivot at zero, tx and ty can serve as the position unchanged.
  setPivot(0, 0);
  setPosition(m.tx, m.ty);
  setScale(signX * std::hypot(m.a, m.b), signY * std::hypot(m.c, m.d));
  setRotation(angleOfX);
  // matrix() adds the rotation back to skew.x, which gives angleOfY again; skew.y stays 0 because
  // the rotation already is angleOfX.
  setSkew(angleOfY - angleOfX, 0);
}

Matrix DisplayObject::globalMatrix() const { return parent_ ? matrix().then(parent_->globalMatrix()) : matrix(); }

void DisplayObject::setAlpha(double alpha) {
  alpha = std::clamp(sane(alpha), 0.0, 1.0);
  if (std::exchange(alpha_, alpha) != alpha) placementStamp_.renew();
}

void DisplayObject::setVisible(bool visible) {
  if (std::exchange(visible_, visible) == visible) return;
  placementStamp_.renew();
  // Which children the parent shows has changed, so its content counts as changed too.
  if (parent_) parent_->contentChanged();
}

void DisplayObject::setBlendMode(BlendMode mode) {
  if (std::exchange(blendMode_, mode) != mode) placementStamp_.renew();
}

const ColorTransform& DisplayObject::colorTransform() const { return extras().colorTransform; }

void DisplayObject::setColorTransform(const ColorTransform& transform) {
  if (transform == colorTransform()) return;
  editExtras().colorTransform = transform;
  placementStamp_.renew();
}

const std::vector<Filter>& DisplayObject::filters() const { return extras().filters; }

void DisplayObject::setFilters(std::vector<Filter> filters) {
  if (filters == this->filters()) return;
  editExtras().filters = std::move(filters);
  contentChanged();
}

void DisplayObject::setFilter(const Filter& filter) { setFilters({filter}); }

void DisplayObject::clearFilters() { setFilters({}); }

DisplayObject* DisplayObject::mask() const { return extras_ ? extras_->mask.get() : nullptr; }

// One object may mask several others, so uses are counted and it stays a mask until the last lets
// go. Both the old and the new mask take a placement stamp, since they start or stop being drawn
// themselves. The old one is dealt with first, while the Ref still holds it. Passing the object
// itself leaves the present mask in place.
void DisplayObject::setMask(Arg<DisplayObject> next) {
  if (next.get() == mask() || next.get() == this) return;
  if (mask()) {
    --mask()->maskUses_;
    mask()->placementStamp_.renew();
  }
  editExtras().mask = next.get();
  if (next) {
    ++next->maskUses_;
    next->placementStamp_.renew();
  }
  contentChanged();
}

Matrix DisplayObject::maskMatrix() const {
  if (!mask()) return {};
  // A mask without a parent shares this object's parent space, so undoing this object's own matrix
  // is enough.
  return mask()->parent_ ? matrixBetween(*mask(), *this) : mask()->matrix().then(matrix().inverted());
}

const std::optional<Rect>& DisplayObject::clipRect() const { return extras().clipRect; }

void DisplayObject::setClipRect(std::optional<Rect> rect) {
  // An equal rectangle still goes through while scrolling, because this call must turn the scroll
  // rectangle into a plain clip.
  if (rect == clipRect() && !extras().scrolls) return;
  editExtras().clipRect = rect;
  extras_->scrolls = false;
  contentChanged();
}

std::optional<Rect> DisplayObject::scrollRect() const { return extras().scrolls ? clipRect() : std::nullopt; }

// Clearing does nothing to a plain clip, as scrollRect() is then already empty. `extras_` exists
// at the last line: either setClipRect() made it, or the rectangle equalled a clip stored there.
void DisplayObject::setScrollRect(std::optional<Rect> rect) {
  if (rect == scrollRect()) return;
  setClipRect(rect);
  extras_->scrolls = rect.has_value();
}

// Children are measured straight in the target space, which keeps the box tight. A 10 by 10 square
// turned 45 degrees in a parent turned back by 45 measures 10 across; mapping its local box of
// about 14.1 would give 20. Masks do not shrink the result.
Rect DisplayObject::boundsUnder(const Matrix& transform) const {
  if (extras().scrolls) return transform.map(*clipRect());
  Rect box = transform.map(contentBounds());
  if (const Sprite* sprite = asSprite()) {
    for (const auto& child : sprite->children()) box = box.united(child->boundsUnder(child->matrix().then(transform)));
  }
  if (clipRect()) box = box.intersected(transform.map(*clipRect()));
  // Something empty still has a place, its own origin, so centerOn() works on it.
  return box.size() == Size() ? Rect(transform.tx, transform.ty, 0, 0) : box;
}

Rect DisplayObject::localBounds() const { return boundsUnder({}); }

Rect DisplayObject::bounds() const { return boundsUnder(matrix()); }

Rect DisplayObject::boundsIn(Arg<const DisplayObject> space) const {
  return boundsUnder(space ? matrixBetween(*this, *space) : globalMatrix());
}

Rect DisplayObject::designBounds() const {
  return boundsUnder(globalMatrix().then(Stage::get().designMatrix().inverted()));
}

double DisplayObject::width() const { return bounds().width; }

double DisplayObject::height() const { return bounds().height; }

void DisplayObject::setWidth(double width) {
  // The ratio is to the unscaled size, so an object scaled to 0 can be sized again. The sign keeps
  // a mirror: natural width 50 set to 100 gives 2, or -2 if mirrored. Without a natural width
  // nothing changes.
  if (const double natural = localBounds().width; natural > 0) setScaleX(width / natural * (scaleX_ < 0 ? -1 : 1));
}

void DisplayObject::setHeight(double height) {
  if (const double natural = localBounds().height; natural > 0) setScaleY(height / natural * (scaleY_ < 0 ? -1 : 1));
}

void DisplayObject::setSize(double width, double height) {
  setWidth(width);
  setHeight(height);
}

Point DisplayObject::localToGlobal(Point local) const { return globalMatrix().map(local); }

Point DisplayObject::globalToLocal(Point global) const { return globalMatrix().inverted().map(global); }

Point DisplayObject::localToDesign(Point local) const {
  return Stage::get().designMatrix().inverted().map(localToGlobal(local));
}

Point DisplayObject::designToLocal(Point design) const {
  return globalToLocal(Stage::get().designMatrix().map(design));
}

// `space` must not be null here, whereas boundsIn() takes null as global coordinates.
Point DisplayObject::localTo(Arg<const DisplayObject> space, Point local) const {
  return matrixBetween(*this, *space).map(local);
}

Point DisplayObject::mouse() const { return globalToLocal(Stage::get().pointer()); }

bool DisplayObject::isUnclipped(Point local) const {
  if (!extras_) return true;
  if (clipRect() && !clipRect()->contains(local)) return false;
  if (!mask()) return true;
  const Matrix fromMask = maskMatrix();
  // A mask squashed to nothing has no inverse and hides every point.
  return fromMask.determinant() != 0 && mask()->shapeContains(fromMask.inverted().map(local));
}

// Visibility is checked for children and not for the object asked, so a hidden mask still gives
// its shape. Clips and masks of ancestors are not consulted.
bool DisplayObject::shapeContains(Point local) const {
  if (!isUnclipped(local)) return false;
  if (contentContains(local)) return true;
  const Sprite* sprite = asSprite();
  return sprite && std::any_of(sprite->children().begin(), sprite->children().end(), [&](const auto& child) {
           const Matrix m = child->matrix();
           return child->visible_ && !child->isMask() && m.determinant() != 0 &&
                  child->shapeContains(m.inverted().map(local));
         });
}

bool DisplayObject::hitTestPoint(Point global, bool exactShape) const {
  if (!exactShape) return boundsIn(nullptr).contains(global);
  return globalMatrix().determinant() != 0 && shapeContains(globalToLocal(global));
}

void DisplayObject::route(Event& event) {
  // The path is fixed first, so handlers may rearrange the tree.
  std::vector<Ref<DisplayObject>> ancestors;
  // The Refs keep the ancestors alive if a handler takes the tree apart.
  for (DisplayObject* ancestor = parent_; ancestor; ancestor = ancestor->parent_) ancestors.emplace_back(ancestor);

  // Capture runs from the root down to the parent, whether or not the event bubbles. Then come the
  // target and, for bubbling events, the same list from the parent up. A handler that sets
  // `stopped` ends the walk after its own deliver() returns.
  for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.stopped; ++it) {
    (*it)->deliver(event, Event::Phase::Capture);
  }
  if (!event.stopped) deliver(event, Event::Phase::Target);
  for (auto it = ancestors.begin(); event.bubbles && it != ancestors.end() && !event.stopped; ++it) {
    (*it)->deliver(event, Event::Phase::Bubble);
  }
}
