/*
 * Turns control tags, handed in one at a time, into a list of frames that hold changes rather than
 * whole pictures. Placements and removals gather in `frame_` by depth until a show-frame tag moves
 * them into the timeline. Beside that, `placed_` mirrors what stands at each depth, because a move
 * builds on the earlier placement and the running cost needs what is replaced. `finish` comes
 * last, since it moves the timeline out.
 */
#include "platform/movie/format/TimelineReader.h"

#include <algorithm>

#include "platform/movie/format/Tag.h"

namespace Movie {
namespace {

constexpr int64_t kHighestCost = 100'000;
constexpr int kDeepestNesting = 32;
constexpr std::size_t kLongestName = 255;
// 65535 frames are accepted; the next show-frame tag throws.
constexpr std::size_t kMostFrames = UINT16_MAX;

// The older tag carries its flags in one byte, so those from 0x100 up can be set only in the
// extended one.
enum PlaceFlag {
  kMove = 1,
  kHasCharacter = 2,
  kHasMatrix = 4,
  kHasColor = 8,
  kHasRatio = 0x10,
  kHasName = 0x20,
  kHasMaskDepth = 0x40,
  kHasFilters = 0x100,
  kHasBlendMode = 0x200,
  kHasCacheHint = 0x400,
  kHasClassName = 0x800,
  kHasVisible = 0x2000,
};

BlendMode blendModeOf(int code) {
  switch (code) {
    case 2: return BlendMode::Layer;
    case 3:
    case 6: return BlendMode::Multiply;  // 6 is "darken", of which this is the nearest.
    case 4:
    case 5: return BlendMode::Screen;  // Likewise for "lighten".
    case 8: return BlendMode::Add;
    case 12: return BlendMode::Erase;
    default: return BlendMode::Normal;
  }
}

}  // namespace

bool TimelineReader::read(int tag, RecordReader& input) {
  switch (tag) {
    case Tag::kShowFrame:
      if (timeline_.frames.size() == kMostFrames) throw DecodeError("too many frames");
      timeline_.frames.push_back(std::exchange(frame_, {}));
      break;
    // Frames count from 1, and the one being gathered is not in the list yet: after three finished
    // frames, a label belongs to frame 4.
    case Tag::kFrameLabel: timeline_.labels.emplace(timeline_.frames.size() + 1, input.zeroTerminatedText()); break;
    case Tag::kPlace: placePlain(input); break;
    case Tag::kPlace2:
    case Tag::kPlace3: place(input, tag == Tag::kPlace3); break;
    // The older removal has a character id before the depth. A depth holds one placement, so the
    // depth is enough.
    case Tag::kRemove: input.skip(2); [[fallthrough]];
    case Tag::kRemove2: put(input.u16(), std::nullopt); break;
    default: return false;
  }
  return true;
}

Character TimelineReader::finish() {
  // Changes after the last show-frame tag are left out, unless there was no such tag: then they
  // become the single frame.
  if (timeline_.frames.empty()) timeline_.frames.push_back(std::move(frame_));
  return {std::move(timeline_), peakCost_, nesting_};
}

void TimelineReader::placePlain(RecordReader& input) {
  Placement placement;
  setCharacter(placement, input.u16());
  const int depth = input.u16();
  placement.matrix = input.matrix();
  if (!input.atEnd()) placement.color = input.colorTransform(false);
  put(depth, std::move(placement));
}

void TimelineReader::place(RecordReader& input, bool extended) {
  const int flags = extended ? input.u16() : input.u8();
  const int depth = input.u16();
  // A move starts from a copy of what stands at the depth, so fields that the tag leaves out keep
  // their values.
  const auto earlier = flags & kMove ? placed_.find(depth) : placed_.end();
  Placement placement = earlier == placed_.end() ? Placement() : earlier->second;

  // The fields follow each other without marks, so even an unused one must be read, and in this
  // order.
  if (flags & kHasClassName) input.zeroTerminatedText();
  if (flags & kHasCharacter) setCharacter(placement, input.u16());
  if (flags & kHasMatrix) placement.matrix = input.matrix();
  if (flags & kHasColor) placement.color = input.colorTransform(true);
  if (flags & kHasRatio) input.skip(2);
  if (flags & kHasName) placement.name = input.zeroTerminatedText().substr(0, kLongestName);
  if (flags & kHasMaskDepth) placement.masksUpTo = input.u16();
  if (flags & kHasFilters) placement.filters = std::make_shared<std::vector<Filter>>(input.filters());
  if (flags & kHasBlendMode) placement.blendMode = blendModeOf(input.u8());
  if (flags & kHasCacheHint && !input.atEnd()) input.skip(1);
  if (flags & kHasVisible) placement.visible = input.u8() != 0;
  put(depth, std::move(placement));
}

void TimelineReader::setCharacter(Placement& placement, int id) {
  // A kind of character that is not read keeps its depth as an empty drawing.
  static const Character unknown;
  const auto found = document_.characters.find(id);
  const Character* character = found == document_.characters.end() ? &unknown : found->second.get();
  // The same character keeps its instance number. Character 7 placed first gets 1, a move that
  // names 7 again keeps 1, and a move to 9 gets 2.
  if (character == placement.character) return;
  placement.character = character;
  placement.instance = ++lastInstance_;
  placement.imagesDefined = static_cast<int>(document_.images.size());
}

void TimelineReader::put(int depth, std::optional<Placement> placement) {
  if (placement && !placement->character) return;  // A move of nothing.
  // Taking the old entry out first keeps the sum right: with a base of 1, replacing a cost of 10
  // by 30 goes 11, 1, 31. For a removal this is the whole change to `placed_`.
  if (const auto earlier = placed_.extract(depth)) cost_ -= earlier.mapped().character->cost;
  if (placement) {
    placed_[depth] = *placement;
    cost_ += placement->character->cost;
    peakCost_ = std::max(peakCost_, cost_);
    nesting_ = std::max(nesting_, placement->character->nesting + 1);
    if (cost_ > kHighestCost || nesting_ > kDeepestNesting) throw DecodeError("a timeline holds too much");
  }
  // A later change to the same depth within a frame replaces the earlier one.
  frame_[depth] = std::move(placement);
}

}  // namespace Movie
