/*
 * Keeps weak references to the objects that wish for the hand and to the one under the pointer,
 * and derives from them whether the hand shows. Every change and every query works the answer out
 * afresh, so a query takes in objects that have since died or changed parents.
 */
#include "platform/display/HandCursor.h"

#include <algorithm>
#include <vector>

#include "platform/display/Sprite.h"

namespace HandCursor {

namespace {

struct State {
  std::vector<Weak<DisplayObject>> wishes;
  Weak<DisplayObject> hovered;
  bool shown = false;
};

State& state() {
  static State instance;
  return instance;
}

void refresh() {
  State& s = state();
  std::erase_if(s.wishes, [](const Weak<DisplayObject>& wish) { return !wish; });
  bool hand = false;
  // A wishing object that is not shown does not end the climb: a wishing ancestor further up can
  // still bring the hand.
  for (const DisplayObject* object = s.hovered.get(); object && !hand; object = object->parent()) {
    hand = wanted(*object) && object->isShown();
  }
  s.shown = hand;
}

}  // namespace

void set(Arg<DisplayObject> object, bool hand) {
  auto& wishes = state().wishes;
  const auto found = std::find_if(wishes.begin(), wishes.end(),
                                  [&](const Weak<DisplayObject>& wish) { return wish.get() == &*object; });
  // A repeated wish adds no second entry, so one withdrawal ends it.
  if (hand && found == wishes.end()) wishes.emplace_back(&*object);
  if (!hand && found != wishes.end()) wishes.erase(found);
  refresh();
}

bool wanted(const DisplayObject& object) {
  const auto& wishes = state().wishes;
  return std::any_of(wishes.begin(), wishes.end(),
                     [&](const Weak<DisplayObject>& wish) { return wish.get() == &object; });
}

bool shown() {
  refresh();
  return state().shown;
}

void follow(const DisplayObject* hovered) {
  state().hovered = const_cast<DisplayObject*>(hovered);
  refresh();
}

}  // namespace HandCursor
