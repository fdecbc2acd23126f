/*
 * Plays a timeline by keeping two maps by depth: the placements that the current frame calls for
 * and the slots that are shown. Entering a frame brings the placements up to date from the frames'
 * changes, then matches children and masks to them, and last runs the frame's action. Children are
 * matched by instance, so one that stays keeps its object and its own state while it moves.
 */
#include "platform/movie/MovieClip.h"

#include <algorithm>

#include "platform/base/Loop.h"
#include "platform/movie/MovieFile.h"
#include "platform/movie/format/Document.h"

namespace {

// A text field's origin is the corner of its box, which the file may put anywhere.
Matrix matrixOf(const Movie::Placement& placement) {
  const auto* text = std::get_if<Movie::Text>(&placement.character->content);
  return text ? Matrix::translation(text->box.x, text->box.y).then(placement.matrix) : placement.matrix;
}

// Sets only what the timeline changes, so that what the game has set on a child stays.
void apply(DisplayObject& object, const Movie::Placement* before, const Movie::Placement& now) {
  static const Movie::Placement untouched;
  const Movie::Placement& was = before ? *before : untouched;
  // The matrix of a new child is set even when it is the identity, as a text field needs the
  // corner of its box added. The other values are compared with a default placement, and those at
  // their defaults are not set.
  if (!before || now.matrix != was.matrix) object.setMatrix(matrixOf(now));
  if (now.name != was.name) object.setName(now.name);
  if (now.visible != was.visible) object.setVisible(now.visible);
  if (now.blendMode != was.blendMode) object.setBlendMode(now.blendMode);
  if (now.filters != was.filters) object.setFilters(now.filters ? *now.filters : std::vector<Filter>());
  if (now.color != was.color) {
    // A plain fade is the usual case, and alpha is cheaper to draw than a colour transform.
    ColorTransform color = now.color;
    // An alpha of 0.4 without an offset goes to setAlpha, and the exchange leaves 1 in the
    // transform, so that it is not applied twice. With an offset or an alpha above 1 the transform
    // keeps it and the object's alpha is 1.
    object.setAlpha(color.alphaOffset == 0 && color.alpha <= 1 ? std::max(std::exchange(color.alpha, 1), 0.f) : 1);
    object.setColorTransform(color);
  }
}

}  // namespace

MovieClip::MovieClip(Ref<MovieFile> file, const Movie::Timeline& timeline)
    : file_(std::move(file)), timeline_(timeline) {
  // Starts from frame 0, before the first, so that frame 1 is really entered and the children
  // exist once the clip is made.
  gotoAndPlay(1);
}

MovieClip::~MovieClip() = default;

void MovieClip::dispose() {
  stop();
  actions_.clear();
  slots_.clear();
  Sprite::dispose();
}

int MovieClip::totalFrames() const { return static_cast<int>(timeline_.frames.size()); }

std::string MovieClip::currentFrameLabel() const { return timeline_.labels.contains(frame_) ? currentLabel() : ""; }

std::string MovieClip::currentLabel() const {
  // With labels on frames 1 and 10, frame 7 steps back to that of frame 1.
  const auto later = timeline_.labels.upper_bound(frame_);
  return later == timeline_.labels.begin() ? "" : std::prev(later)->second;
}

int MovieClip::frameOfLabel(std::string_view label) const {
  for (const auto& [frame, name] : timeline_.labels) {
    if (name == label) return frame;
  }
  return 0;
}

void MovieClip::play() {
  playing_ = true;
  // A clip of one frame counts as playing without a ticker. In one of 12, frame 12 leads to 12 %
  // 12 + 1 = 1.
  if (totalFrames() == 1 || ticker_.active()) return;
  ticker_ = own(Loop::eachFrame(Loop::FrameStep::Tweens, [this] { enter(frame_ % totalFrames() + 1); }));
}

void MovieClip::stop() {
  playing_ = false;
  ticker_.cancel();
}

void MovieClip::gotoAndPlay(int frame) {
  // Before entering, so that an action on that frame can still stop the clip.
  play();
  enter(frame);
}

void MovieClip::gotoAndStop(int frame) {
  stop();
  enter(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) {
  if (const int frame = frameOfLabel(label)) gotoAndPlay(frame);
}

void MovieClip::gotoAndStop(std::string_view label) {
  if (const int frame = frameOfLabel(label)) gotoAndStop(frame);
}

void MovieClip::atFrame(int frame, Action action) { actions_[frame] = std::move(action); }

void MovieClip::stopAtFrame(int frame) {
  atFrame(frame, [this] { stop(); });
  // The action runs on entry, too late for a clip that is already there, such as a new one on
  // frame 1.
  if (frame == frame_) stop();
}

std::string MovieClip::imageName() const { return file_->source(); }

void MovieClip::enter(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == frame_) return;
  // Worked out before seek moves frame_. A jump may pass over changes, so only a step to the next
  // frame, and one without changes, leaves the children alone.
  const bool changes = frame != frame_ + 1 || !timeline_.frames[frame - 1].empty();
  seek(frame);
  if (changes) {
    updateChildren();
    updateMasks();
  }
  // A copy, because the action may replace itself or dispose the clip.
  if (const auto found = actions_.find(frame); found != actions_.end() && found->second) Action(found->second)();
}

void MovieClip::seek(int frame) {
  // Frames hold changes alone, so going back from 10 to 4 replays 1 to 4 from nothing.
  if (frame < frame_) {
    placements_.clear();
    frame_ = 0;
  }
  while (frame_ < frame) {
    for (const auto& [depth, placement] : timeline_.frames[frame_++]) {
      if (placement) {
        placements_[depth] = &*placement;
      } else {
        placements_.erase(depth);
      }
    }
  }
}

void MovieClip::updateChildren() {
  // The old children go last: their listeners may call back into this clip.
  std::map<int, Slot> old = std::exchange(slots_, {});
  std::vector<std::pair<Ref<DisplayObject>, Ref<DisplayObject>>> added;  // Each with the child beneath it.
  Ref<DisplayObject> beneath;
  for (const auto& [depth, placement] : placements_) {
    Slot& slot = slots_[depth];
    const auto kept = old.find(depth);
    const bool isNew = kept == old.end() || kept->second.placement->instance != placement->instance;
    if (isNew) {
      slot.object = file_->createChild(*placement);
      added.emplace_back(slot.object, beneath);
    } else {
      slot = std::move(old.extract(kept).mapped());
    }
    if (slot.placement != placement) apply(*slot.object, std::exchange(slot.placement, placement), *placement);
    // A child that the game has moved to another parent has no index here, so it cannot mark the
    // place for the next.
    if (isNew || slot.object->parent() == this) beneath = slot.object;
  }
  for (const auto& [child, lower] : added) addChildAt(child, lower ? childIndex(lower) + 1 : 0);
  for (const auto& [depth, slot] : old) {
    if (slot.object->parent() == this) slot.object->discard();
  }
}

void MovieClip::updateMasks() {
  // Masks whose range is still open, the innermost last. A mask at depth 2 up to 5 covers 3 to 5
  // and is dropped at 6.
  std::vector<const Slot*> open;
  for (auto& [depth, slot] : slots_) {
    while (!open.empty() && open.back()->placement->masksUpTo < depth) open.pop_back();
    const Ref<DisplayObject> mask = open.empty() ? nullptr : open.back()->object;
    if (slot.mask != mask) slot.object->setMask(slot.mask = mask);
    if (slot.placement->masksUpTo > 0) open.push_back(&slot);
  }
  // A mask that covers nothing on this frame would otherwise be drawn.
  for (auto& [depth, slot] : slots_) {
    if (slot.placement->masksUpTo > 0) slot.object->setVisible(slot.object->isMask());
  }
}
