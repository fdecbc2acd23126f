/*
 * Flattens the display tree into a list of what shows, from back to front, and answers questions
 * from it. A target string becomes a matcher that filters the list, the matches are put in reading
 * order, and a point to press is chosen by asking the stage what would take a tap there. Lookups
 * walk the tree afresh, because a `Sight` holds a bare pointer that fits the screen only as it
 * stood during the walk. Rest is judged by comparing such lists over time.
 */
#include "drive/Screen.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <set>
#include <typeinfo>
#include <unordered_map>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "drive/Line.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "platform/text/Html.h"
#include "platform/text/TextField.h"
#include "platform/texture/DrawnWords.h"

namespace drive {
namespace {

constexpr double kFaintestAlpha = 0.02;
constexpr double kRowHeight = 12;  // Matches whose tops are this close count as one row.
constexpr std::string_view kTextPrefix = "text:";

using Matcher = std::function<bool(const Sight&)>;

// Returns the box around all that shows of the subtree.
Rect look(DisplayObject& object, const Matrix& parent, Rect clip, double alpha, int depth, std::vector<Sight>& sights) {
  // Alpha multiplies down the tree: a child at 0.1 in a parent at 0.1 comes to 0.01, under the
  // limit of 0.02, and is skipped with its whole subtree.
  alpha *= object.alpha();
  if (!object.visible() || object.isMask() || alpha < kFaintestAlpha) return {};
  const Matrix matrix = object.matrix().then(parent);
  // The clip is passed by value, so narrowing it here reaches the children but not the siblings.
  if (object.clipRect()) clip = clip.intersected(matrix.map(*object.clipRect()));
  // A mask counts by its bounding box, whatever its shape.
  if (object.mask()) clip = clip.intersected(object.maskMatrix().then(matrix).map(object.mask()->localBounds()));

  // An index, not a reference, because the recursion below grows the vector and may move its
  // elements. The entry goes in before its children to keep the order from back to front, and gets
  // its bounds once theirs are known.
  const size_t index = sights.size();
  sights.push_back({&object, {}, depth});
  Rect bounds = matrix.map(object.contentBounds()).intersected(clip);
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) {
      bounds = bounds.united(look(*child, matrix, clip, alpha, depth + 1, sights));
    }
  }
  sights[index].bounds = bounds;
  // An empty union means that no child shows either, so cutting the list off at this entry loses
  // nothing.
  if (bounds.isEmpty()) sights.erase(sights.begin() + index, sights.end());
  return bounds;
}

Matcher languageText(uint32_t id) {
  // The marker stands in for each argument, so that splitting at it leaves the fixed words. A text
  // such as "Level", argument, "reached" gives two pieces, and "Level 7 reached" matches: each
  // piece is sought from where the one before was found.
  const std::string any = "\x01";
  const auto pieces = split(htmlToText(Lan::t(id, any, any, any, any, any, any, any, any, any, any)), any);
  // A text made of arguments alone would leave empty pieces, which match everything.
  if (trim(join(pieces, "")).empty()) throw StepFailure(concat("text ", id, " has no words of its own to look for"));
  return [pieces](const Sight& sight) {
    const std::string text = sight.text();
    size_t from = 0;
    return std::all_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
      from = text.find(trim(piece), from);
      return from != std::string::npos;
    });
  };
}

Matcher matcherFor(const std::string& target) {
  if (target.starts_with('"')) {
    return [text = Line(target).quoted()](const Sight& sight) { return contains(sight.text(), text); };
  }
  // "image:txt_2" gives the kind "image" and the name "txt_2". Without a colon the kind is the
  // whole target, and the `min` keeps the second `substr` from starting past the end, which would
  // throw.
  const std::string kind = target.substr(0, target.find(':'));
  const std::string name = target.substr(std::min(kind.size() + 1, target.size()));
  if (kind == "text") return languageText(Value(name).toUint());
  if (kind == "image") return [name](const Sight& sight) { return contains(sight.object->imageName(), name); };
  // A text that shows whole, not cut short with an ellipsis for want of room.
  if (kind == "whole") {
    return [name](const Sight& sight) {
      const auto* field = dynamic_cast<const TextField*>(sight.object);
      return field && !field->isCut() && contains(sight.text(), name);
    };
  }
  // The words painted into a picture, as a name on an icon's tile, which no text of the screen carries.
  if (kind == "words")
    return [name](const Sight& sight) { return sight.text().empty() && contains(sight.told(), name); };
  if (kind == "class") return [name](const Sight& sight) { return sight.className() == name; };
  throw StepFailure("not a target: " + target);
}

// The middle of the words that were asked for, so that a link within a longer text can be tapped.
Point aim(const Sight& sight, const std::string& target) {
  const auto* field = dynamic_cast<const TextField*>(sight.object);
  if (!field || !target.starts_with('"')) return sight.bounds.center();
  // Cuts off an index behind the closing quote: "Close"[1] is aimed at as "Close".
  const std::string words = Line(target.substr(0, target.rfind('"') + 1)).quoted();
  // `find` counts bytes, so the text before the words is measured again in UTF-16 units. For
  // "here" in "tap here" that is 4 + 2 = 6, the letter r.
  const int middle = utf16Length(field->text().substr(0, field->text().find(words))) + utf16Length(words) / 2;
  const Point point = field->localToGlobal(field->charBounds(middle).center());
  // The words may be scrolled or clipped out of view while other parts of the field show; the
  // centre of the visible part serves then.
  return sight.bounds.contains(point) ? point : sight.bounds.center();
}

bool isCovered(const DisplayObject& object, Point at, const std::vector<Sight>& sights) {
  // A tap that falls through to the stage, or that a descendant takes, meets no cover.
  const DisplayObject& taker = Stage::get().targetAt(at);
  if (&taker == &Stage::get() || (object.asSprite() && object.asSprite()->contains(taker))) return false;
  const auto order = [&](const DisplayObject& wanted) {
    return std::find_if(sights.begin(), sights.end(), [&](const Sight& sight) { return sight.object == &wanted; });
  };
  // Later in the list is nearer the front. A taker that is not listed gives the end, which counts
  // as in front.
  return order(taker) > order(object);
}

}  // namespace

const std::string& Sight::className() const {
  // By the type's record, which is quicker to find than by its name: a type met through two records is named twice.
  static std::unordered_map<const std::type_info*, std::string> names;
  // References into an `unordered_map` survive later insertions, so the returned name stays valid.
  std::string& name = names[&typeid(*object)];
  if (name.empty()) {
    char* full = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, nullptr);
    // Template arguments go first, as they may hold "::" themselves: "ui::List<ui::Row>" becomes
    // "ui::List" and then "List".
    name = split(split(full, "<").front(), "::").back();
    std::free(full);
  }
  return name;
}

std::string Sight::text() const {
  if (const auto* field = dynamic_cast<const TextField*>(object)) {
    return field->isPassword() ? std::string(utf16Length(field->text()), '*') : field->text();
  }
  const std::string image = object->imageName();
  return image.starts_with(kTextPrefix) ? htmlToText(image.substr(kTextPrefix.size())) : std::string();
}

std::string Sight::told() const {
  if (std::string own = text(); !own.empty()) return own;
  std::vector<std::string> words;
  for (const DrawnWord& word : drawnWordsOf(*object)) {
    if (!word.text.empty()) words.push_back(word.text);
  }
  return join(words, " ");
}

std::vector<Sight> visibleObjects() {
  Stage& stage = Stage::get();
  const Rect screen(0, 0, stage.stageWidth(), stage.stageHeight());
  std::vector<Sight> sights;
  // The GPU root is walked first because its objects lie behind those of the stage.
  look(stage.gpuRoot(), {}, screen, 1, 0, sights);
  look(stage, {}, screen, 1, 0, sights);
  return sights;
}

std::vector<Sight> find(const std::string& target) {
  // Without an index this is `npos`, and `substr` below then takes the whole target.
  const size_t bracket = target.ends_with(']') ? target.rfind('[') : std::string::npos;
  std::vector<Sight> matches = visibleObjects();
  std::erase_if(matches, std::not_fn(matcherFor(target.substr(0, bracket))));

  const auto byTop = [](const Sight& a, const Sight& b) { return a.bounds.y < b.bounds.y; };
  const auto byLeft = [](const Sight& a, const Sight& b) { return a.bounds.x < b.bounds.x; };
  std::stable_sort(matches.begin(), matches.end(), byTop);
  const double rowHeight = kRowHeight * Stage::get().designMatrix().d;
  // A row is measured from its topmost match, not from neighbour to neighbour. At a scale of 1,
  // tops of 100, 108 and 115 make two rows, since 115 is past 100 + 12. The first match of a row
  // is within its own limit, so the loop moves on each time.
  for (auto row = matches.begin(); row != matches.end();) {
    const double top = row->bounds.y;
    const auto end = std::find_if(row, matches.end(), [&](const Sight& s) { return s.bounds.y > top + rowHeight; });
    std::stable_sort(row, end, byLeft);
    row = end;
  }

  if (bracket == std::string::npos) return matches;
  // The index counts from zero, and one past the last match gives an empty result, which `locate`
  // reports as not on the screen.
  const size_t index = std::strtoul(target.c_str() + bracket + 1, nullptr, 10);
  return index < matches.size() ? std::vector{matches[index]} : std::vector<Sight>();
}

Point locate(const std::string& target) {
  // A target such as "512,300" is a point in design units, taken without looking for anything
  // there.
  if (Point design; std::sscanf(target.c_str(), "%lf,%lf", &design.x, &design.y) == 2) {
    return Stage::get().designMatrix().map(design);
  }
  const std::vector<Sight> matches = find(target);
  if (matches.empty()) throw StepFailure(concat(target, " is not on the screen. ", visibleTexts()));
  // Covering is judged against the full list, since what covers a match is seldom a match itself.
  const std::vector<Sight> sights = visibleObjects();
  for (const Sight& match : matches) {
    if (!isCovered(*match.object, aim(match, target), sights)) return aim(match, target);
  }
  // With every match covered the first is still given, and a tap there goes to whatever lies over
  // it.
  return aim(matches.front(), target);
}

bool reachable(const std::string& target) {
  // Only this cover counts here; a panel lying over the match does not make it unreachable. A
  // match inside the cover itself can be reached, and without a cover one match is enough.
  const Sprite* cover = GameManager::lodingBox.get();
  return std::ranges::any_of(find(target), [&](const Sight& match) {
    const DisplayObject& taker = Stage::get().targetAt(aim(match, target));
    return !cover || !cover->contains(taker) || cover->contains(*match.object);
  });
}

std::string visibleTexts() {
  std::string list = "Visible texts:";
  for (const Sight& sight : visibleObjects()) {
    if (const std::string text = sight.text(); !text.empty()) list += " " + Json::stringify(cutToWidth(text, 80));
  }
  return list;
}

Value describeScreen() {
  Value objects = Value::list();
  for (const Sight& sight : visibleObjects()) {
    // Back in design units and rounded below, so the numbers can be used as an "x,y" target.
    const Rect box = Stage::get().designMatrix().inverted().map(sight.bounds);
    Value entry = Value::object({{"depth", sight.depth}, {"class", sight.className()}});
    if (const std::string text = sight.text(); !text.empty()) {
      entry.set("text", text);
    } else if (const std::string image = sight.object->imageName(); !image.empty()) {
      entry.set("image", image);
    }
    entry.set("bounds",
              Value::list({std::round(box.x), std::round(box.y), std::round(box.width), std::round(box.height)}));
    objects.push(entry);
  }
  return objects;
}

namespace {

// Where each thing that shows stands now, its words left out: a clock that counts stands still all the same.
std::multiset<std::string> places() {
  // A multiset, because two things of one class may share depth and bounds and must both be
  // counted.
  std::multiset<std::string> all;
  for (Value entry : describeScreen()) {
    entry.erase("text");
    all.insert(Json::stringify(entry));
  }
  return all;
}

// Where each thing that shows stands over a glance from `first`, the places seen at its start: what moved meanwhile is
// left out. `first` becomes the places seen at its end, which the next glance starts from.
std::multiset<std::string> standing(std::multiset<std::string>& first) {
  constexpr Duration kGlance = 400ms;
  Loop::advance(kGlance);
  Loop::settle();
  std::multiset<std::string> second = places();
  std::multiset<std::string> still;
  // Both sets are sorted, as the intersection needs, and it keeps the smaller count: a place held
  // twice before and once now is kept once.
  std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::inserter(still, still.end()));
  first = std::move(second);
  return still;
}

}  // namespace

void awaitRest(Duration longest) {
  const Duration until = Loop::elapsed() + longest;
  // One glance follows the last with no time between, so the places that end one start the next.
  std::multiset<std::string> seen = places();
  // At least one glance passes even with a `longest` of zero, and rest takes two that agree. A row
  // that slides in during the first glance and stands through the second is missing from `last`,
  // so a third is needed. Running out of time returns quietly, without a failure.
  for (std::multiset<std::string> last = standing(seen); Loop::elapsed() < until;) {
    std::multiset<std::string> now = standing(seen);
    if (now == last) return;
    last = std::move(now);
  }
}

}  // namespace drive
