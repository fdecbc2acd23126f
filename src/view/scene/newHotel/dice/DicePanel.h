// A dice guest's game: six dice that the server rolls, the six award tiers with the one reached lit, paid re-rolls
// while the server grants them, and the collection of the tier's silver.
#pragma once

#include <array>
#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class Bitmap;
class CBmpNumEasy;
class PBmpButton;
class RButton;

namespace newHotel {

class DicePanel;

class DiceBox : public RSprite {
 public:
  explicit DiceBox(DicePanel& panel);

  // Rolls, and ends on `value`.
  void start(int value, Action onEnd = {});
  void setNum(int value);
  int getNum() const { return face_; }

 private:
  void showFace(int value, double degrees = 0);
  void stop();

  Ref<Bitmap> picture_;
  int face_ = 1;
  int ending_ = 1;
  Action onEnd_;
  UniqueHandle frames_;
};

class AwardBox : public RSprite {
 public:
  AwardBox(int position, int silver, int guestId);

  bool selected() const { return selected_; }
  void setSelected(bool selected);
  const Ref<RButton>& button() const { return button_; }

 private:
  int guestId_;
  bool selected_ = true;
  Ref<RButton> button_;
  Ref<CBmpNumEasy> silverShown_;
  Ref<CBmpNumEasy> silverOnTop_;
  Ref<RSprite> mark_;
  Ref<Bitmap> flash_;
};

class DicePanel : public RSprite {
 public:
  static constexpr Duration kResultDelay = 1500ms;

  explicit DicePanel(const Value& guest);

  void callback(const std::string& command, const Value& content);
  void dispose() override;

  const std::array<Ref<DiceBox>, 6>& dice() const { return dice_; }
  const std::vector<Ref<AwardBox>>& awards() const { return awards_; }
  const Ref<PBmpButton>& luckButton() const { return luck_; }
  const Ref<PBmpButton>& startButton() const { return start_; }

 private:
  void send(int luck);
  void tryLuck();
  void update(const Value& content);
  void showLuck(bool shown);
  void showResult();

  int guestId_;
  std::array<Ref<DiceBox>, 6> dice_;
  std::vector<Ref<AwardBox>> awards_;
  Ref<PBmpButton> start_;
  Ref<PBmpButton> luck_;
  Ref<Bitmap> luckLabel_;
  Ref<CBmpNumEasy> luckCount_;
  int winCount_ = 0;
  int luckPrice_ = 0;
  int luckLeft_ = 0;
  UniqueHandle luckDelay_;
  UniqueHandle resultDelay_;
};

}  // namespace newHotel
