// The helm in fog: a pointer swings along an arc over the ship's wheel, right and then back left, and the player
// presses the wheel while it lies over the green zone shown on that half. Two good presses steer the ship to the
// chosen port; a bad press or a missed pass lets it drift to the server's.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class CBigImages;
class PBmpButton;

class HelmPanel : public RSprite {
 public:
  static constexpr double kRadius = 365;
  static constexpr Point kCentre{270, 425};
  static constexpr int kFirstAngle = 136;
  static constexpr int kLastAngle = 44;
  static constexpr Duration kPass = 3500ms;
  static constexpr Duration kWait = 1s;
  static constexpr Duration kSwitchDelay = 2s;
  static constexpr int kWins = 2;

  enum class State { kWaiting, kRight, kLeft, kWon, kLost };

  explicit HelmPanel(bool isMouseEvent = false);

  void initPanel(const Ref<CBigImages>& sheet);
  // Ends the game: the panel fades, and two seconds later the port of that city opens.
  void toCity(int city);
  void dispose() override;

  // The pointer's place on the arc at an angle in degrees, in the panel.
  static Point onArc(double degrees);
  // The 93 points of a pass from the left end to the right.
  static std::vector<Point> pathPoints();

  State state() const { return state_; }
  // The zone shown on the current half; -1 for none.
  int shownZone() const { return shown_; }
  // Presses the wheel's button.
  void press();
  const Ref<PBmpButton>& button() const { return button_; }
  Rect pointerBounds() const;
  Rect zoneBounds(int index) const;

 private:
  void buildZones(const Ref<CBigImages>& sheet);
  void showZone();
  void run(State direction);
  void passEnded();
  void won();
  void lost();
  void stopPointer();
  // Where the pointer's picture stands in its flipped holder, to be centred on a point of the panel.
  Point pointerAt(Point panel) const;

  Ref<RSprite> arc_;
  std::vector<Ref<Bitmap>> zones_;  // Right half 0 to 2, left half 3 to 5.
  Ref<RSprite> pointerHolder_;
  Ref<Bitmap> pointer_;
  Ref<RSprite> wheel_;
  Ref<PBmpButton> button_;
  std::vector<Point> path_;
  State state_ = State::kWaiting;
  int shown_ = -1;
  int successes_ = 0;
  UniqueHandle pass_;
  UniqueHandle start_;
};
