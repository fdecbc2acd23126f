// What a tween moves, and how. Tweens are started through their owner:
//
//   tween(card, 0.3s, {.y = 120, .alpha = 1}, {.ease = Ease::BackOut, .onComplete = [this] { flip(); }});
//
// A tween reads its start values when its delay is over, and then takes its properties from any other tween.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/tween/Ease.h"

struct TweenProps {
  std::optional<double> x, y;
  std::optional<double> scale, scaleX, scaleY;
  std::optional<double> width, height;
  std::optional<double> rotation, rotationY;
  std::optional<double> alpha;
  std::optional<double> autoAlpha;  // Alpha, with the object hidden while it is 0.
};

struct TweenOptions {
  static constexpr int kForever = -1;

  Duration delay{};
  Ease ease = Ease::QuadOut;
  int repeat = 0;  // Runs after the first.
  bool yoyo = false;
  Duration repeatDelay{};
  // Bend the way to the target x and y: by the control points of a quadratic curve, or smoothly through points.
  std::vector<Point> controls;
  std::vector<Point> through;
  Action onStart;
  Action onUpdate;
  Action onComplete;
};

namespace Tween {

// Ends the tweens of an object where they are, or at their end with their completion called.
void kill(Arg<DisplayObject> target, bool complete = false);
bool isTweening(Arg<DisplayObject> target);
// The scale, across and down, at which the running tweens leave an object; its present one where none scales it.
std::pair<double, double> restingScale(const DisplayObject& target);

}  // namespace Tween
