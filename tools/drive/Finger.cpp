#include "drive/Finger.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <regex>

#include "drive/Guards.h"
#include "drive/Line.h"
#include "drive/Screen.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ui/scroll/ScrollAxes.h"

namespace drive {
namespace {

constexpr Duration kMovePeriod = 20ms;
constexpr double kDragShare = 0.15;
constexpr double kLongestMonkeyDrag = 400;
constexpr int kAimingTries = 30;
// About seventy seconds of the clock. No cover, battle or talk holds the screen so long with nothing to tap.
constexpr int kMostGesturesStuck = 200;

std::vector<ListAtItsEnd>& atTheirEnds() {
  static std::vector<ListAtItsEnd> lists;
  return lists;
}

// Where all that a list holds stands, in device pixels: a scroller moves what it holds, or only the window onto it.
std::vector<Matrix> heldPlaces(const DisplayObject& list) {
  std::vector<Matrix> places;
  const std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& object) {
    places.push_back(object.globalMatrix());
    if (const Sprite* sprite = object.asSprite()) {
      for (const auto& child : sprite->children()) walk(*child);
    }
  };
  walk(list);
  return places;
}

}  // namespace

const std::vector<ListAtItsEnd>& listsAtTheirEnds() { return atTheirEnds(); }

void markAtItsEnd(DisplayObject& list) {
  std::vector<ListAtItsEnd>& lists = atTheirEnds();
  std::erase_if(lists, [&](const ListAtItsEnd& at) { return !at.list.lock() || at.list.lock().get() == &list; });
  lists.push_back({Weak<DisplayObject>(&list), heldPlaces(list)});
}

bool ListAtItsEnd::standsStill() const {
  const Ref<DisplayObject> shown = list.lock();
  return shown && shown->onStage() && heldPlaces(*shown) == stood;
}

static std::map<const void*, std::function<void(Point)>>& pressWatchers() {
  static std::map<const void*, std::function<void(Point)>> watchers;
  return watchers;
}

void watchPresses(const void* owner, std::function<void(Point)> watcher) {
  if (watcher)
    pressWatchers()[owner] = std::move(watcher);
  else
    pressWatchers().erase(owner);
}

void tap(Point at, Duration held) {
  for (const auto& [_, watcher] : std::map(pressWatchers())) watcher(at);
  Stage::get().pointerPressed(at);
  Loop::advance(held);
  Stage::get().pointerReleased(at);
  Loop::settle();
}

void drag(Point from, Point to, Duration time, Duration hold) {
  Stage::get().pointerPressed(from);
  if (hold > 0ms) Loop::advance(hold);
  const int moves = std::max(1, static_cast<int>(time / kMovePeriod));
  for (int i = 1; i <= moves; ++i) {
    Loop::advance(time / moves);
    Stage::get().pointerMoved(from + (to - from) * (static_cast<double>(i) / moves));
  }
  Stage::get().pointerReleased(to);
  Loop::settle();
}

void dragListsToTheirEnds(const ListDrags& how) {
  constexpr double kReach = 0.3;         // Of the list's window, each way from its middle.
  constexpr double kSmallest = 80;       // Device pixels across and down.
  constexpr double kMostOfScreen = 0.8;  // A window larger than this is a map's, or a scene's, not a list's.
  constexpr int kMostDrags = 40;
  constexpr Duration kRest = 600ms;  // For a glide or a page's turn to end.
  constexpr int kMostRests = 4;      // A look that changes over more rests than these moves by itself.
  Stage& stage = Stage::get();
  const double screen = static_cast<double>(stage.stageWidth()) * stage.stageHeight();
  struct List {
    Weak<DisplayObject> object;
    Rect window;
    ScrollAxes::Ways ways;
    bool large = false;
  };
  std::vector<List> lists;
  for (const Sight& sight : visibleObjects()) {
    const ScrollAxes::Ways ways = ScrollAxes::of(*sight.object);
    const Rect& window = sight.bounds;
    // A sliver of a list that its window clips away is no place to drag: the press would be a tap on what it holds.
    if ((!ways.across && !ways.down) || window.width < kSmallest || window.height < kSmallest ||
        (!how.large && window.width * window.height > kMostOfScreen * screen)) {
      continue;
    }
    lists.push_back({sight.object, window, ways, window.width * window.height > kMostOfScreen * screen});
  }
  // What the list shows: where the things within it stand and what they say, but for the time a clock tells, which
  // counts by itself whatever the drags bring: a round's clock on its card says nothing new of the list, and the card
  // that it stands on still shows where it stands.
  static const std::regex clock(R"(\d{1,2}:\d{2}(:\d{2})?)");
  const auto print = [](const DisplayObject& list) {
    std::string shown;
    for (const Sight& sight : visibleObjects()) {
      const Sprite* holder = list.asSprite();
      if (sight.object != &list && !(holder && holder->contains(*sight.object))) continue;
      const Rect& box = sight.bounds;
      const std::string text = sight.text();
      if (std::regex_search(text, clock)) {
        shown += concat(box.y, ",", box.height, " ", std::regex_replace(text, clock, "h:m"), "\n");
        continue;
      }
      shown += concat(box.x, ",", box.y, ",", box.width, ",", box.height, " ", text, "\n");
    }
    return shown;
  };
  // What stands around the list in its holder, as its page's number: a page of records that look alike, as the
  // widest data gives them, shows nothing new in the list itself, but turns the page there.
  const auto printAround = [&](const DisplayObject& list) {
    const Sprite* holder = list.parent();
    return holder && holder != &stage ? print(*holder) : std::string();
  };
  // What the list shows once it looks the same over a rest, as the pictures of a page just brought into view come
  // in, and whether what stands around it stayed the same over that rest; none where the list goes on changing.
  struct Look {
    std::string list;
    std::string around;
    bool aroundStill = false;
  };
  // Where the list's own pieces stand, its rows' holder among them: rows that look alike, as the widest data gives a
  // log, show the window as it was after a drag of whole rows, yet the drag moved them.
  const auto shows = [&](const DisplayObject& list) {
    std::string shown = print(list);
    if (const Sprite* holder = list.asSprite()) {
      for (const auto& piece : holder->children()) {
        const Matrix place = piece->globalMatrix();
        shown += concat("at ", place.tx, ",", place.ty, "\n");
      }
    }
    return shown;
  };
  const auto settled = [&](const DisplayObject& list) -> std::optional<Look> {
    Look seen{shows(list), printAround(list)};
    for (int rest = 0; rest < kMostRests; ++rest) {
      Loop::advance(kRest);
      Look now{shows(list), printAround(list)};
      now.aroundStill = now.around == seen.around;
      if (now.list == seen.list) return now;
      seen = std::move(now);
    }
    return std::nullopt;
  };
  atTheirEnds().clear();
  // Where a drag of a list begins, the list takes the press, and not a dialog or a tip laid over it.
  const auto takesThePress = [&](const List& list) {
    const auto object = list.object.lock();
    if (!object) return false;
    const DisplayObject& taker = stage.targetAt(list.window.center());
    const Sprite* holder = object->asSprite();
    return &taker == object.get() || (holder && holder->contains(taker));
  };
  for (const List& list : lists) {
    if (!takesThePress(list)) continue;
    if (how.dragged) {
      const auto object = list.object.lock();
      if (!object || !how.dragged->insert(concat(list.window.x, ",", list.window.y, "\n", print(*object))).second)
        continue;
    }
    for (const bool down : {true, false}) {
      if (!(down ? list.ways.down : list.ways.across)) continue;
      for (const double way : {1.0, -1.0}) {
        if (way < 0 && !how.back) break;
        const Point reach = (down ? Point(0, list.window.height * kReach) : Point(list.window.width * kReach, 0)) * way;
        // Whether a drag showed nothing new, as it looked just after the drag or once it came to rest past the
        // spring at its end. A list that goes on changing by itself, as a clock within it, is brought to no end, nor
        // is a long list in a small window that outlasts the drags: it stands short of its end.
        bool ended = false;
        std::optional<Look> rested;
        for (int i = 0; i < kMostDrags; ++i) {
          const auto object = list.object.lock();
          if (!object || !object->onStage()) break;
          // A ticker moves by itself: no drag brings it to an end. Where something around the list moves by itself,
          // only the list says whether the drag brought more.
          const std::optional<Look> before = settled(*object);
          if (!before) break;
          const auto same = [&](const Look& was, const std::string& shown, const std::string& around) {
            return shown == was.list && (!was.aroundStill || around == was.around);
          };
          if (rested && same(*rested, before->list, before->around)) {
            ended = true;
            break;
          }
          rested = before;
          drag(list.window.center() + reach, list.window.center() - reach);
          Loop::advance(kRest);
          if (!object->onStage()) break;
          if (same(*before, shows(*object), printAround(*object))) {
            ended = true;
            break;
          }
        }
        // A list that pages shows its last page whole; one that scrolls down stands where its range ends, once it
        // comes to rest past the spring of its last drag.
        // A window over most of the screen holds a map, a cliff or a panel slid up into view, not rows.
        if (const auto object = list.object.lock();
            ended && down && way > 0 && !list.ways.paged && !list.large && object && object->onStage()) {
          for (int rest = 0; rest < kMostRests; ++rest) {
            const std::vector<Matrix> before = heldPlaces(*object);
            Loop::advance(kRest);
            if (heldPlaces(*object) == before) break;
          }
          markAtItsEnd(*object);
        }
        if (how.atEnd) how.atEnd();
      }
    }
  }
}

void monkey(int gestures, uint64_t seed, const std::function<void(int, const std::string&)>& check,
            const WalkRestarts& restarts) {
  // Its own source, so that it does not shift the client's random numbers.
  std::mt19937_64 engine(seed);
  const auto chance = [&] { return std::generate_canonical<double, 32>(engine); };
  Stage& stage = Stage::get();
  int stuck = 0;
  int first = 0;
  if (const Value& walk = restarts.resumed; !walk.isUndefined()) {
    engine = engineFrom(walk["engine"].toString());
    first = walk["step"].toInt();
    stuck = walk["stuck"].toInt();
  }

  for (int i = first; i < gestures && !Loop::hasQuit(); ++i) {
    std::vector<Sight> sights = visibleObjects();
    std::erase_if(sights, [&](const Sight& sight) { return sight.object == &stage || !takesInput(*sight.object); });
    // A screen that nothing on it can leave is a dead end for the player, even if nothing has failed.
    stuck = sights.empty() ? stuck + 1 : 0;
    if (stuck == kMostGesturesStuck) {
      throw StepFailure(concat("after gesture ", i + 1, ", nothing on the screen has taken input for ", stuck,
                               " gestures: the player cannot go on"));
    }
    Point at(chance() * stage.stageWidth(), chance() * stage.stageHeight());
    std::string aimed = "nothing";
    for (int tries = 0; tries < kAimingTries && !sights.empty(); ++tries) {
      const Sight& sight = sights[engine() % sights.size()];
      const Point point(sight.bounds.x + chance() * sight.bounds.width,
                        sight.bounds.y + chance() * sight.bounds.height);
      const DisplayObject& taker = stage.targetAt(point);
      if (&taker != sight.object && !(sight.object->asSprite() && sight.object->asSprite()->contains(taker))) continue;
      at = point;
      aimed = describeObject(*sight.object);
      break;
    }
    const Matrix toDesign = stage.designMatrix().inverted();
    const auto design = [&](Point point) {
      const Point mapped = toDesign.map(point);
      return concat(std::lround(mapped.x), ",", std::lround(mapped.y));
    };
    std::string gesture;
    if (chance() < kDragShare) {
      const Point to = at + Point(chance() * 2 - 1, chance() * 2 - 1) * kLongestMonkeyDrag;
      drag(at, to, 200ms);
      gesture = concat("drag ", design(at), " ", design(to), " 200ms");
    } else {
      tap(at);
      gesture = concat("tap ", design(at));
    }
    const Duration rest(chance() * 600);
    Loop::advance(rest);
    check(i + 1, concat(gesture, " on ", aimed, ", then ", std::lround(rest.count()), "ms"));
    if (restarts.on() && i + 1 < gestures && restarts.due()) {
      restarts.restart(Value::object({{"engine", engineText(engine)}, {"step", i + 1}, {"stuck", stuck}}));
    }
  }
}

// A point at which a tap reaches nothing that listens for it but the layers, which hear every tap: an empty spot.
std::optional<Point> emptySpot() {
  constexpr int kSteps = 24;
  Stage& stage = Stage::get();
  for (int row = 1; row < kSteps; ++row) {
    for (int column = 1; column < kSteps; ++column) {
      const Point at(stage.stageWidth() * column / kSteps, stage.stageHeight() * row / kSteps);
      bool listened = false;
      for (const DisplayObject* object = &stage.targetAt(at); object && !listened; object = object->parent()) {
        listened = !isLayerObject(object) && takesInput(*object);
      }
      if (!listened) return at;
    }
  }
  return std::nullopt;
}

}  // namespace drive
