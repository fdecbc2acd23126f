// The steward's face in the inn's action column: the hire button while idle; while a run is under way, a board with
// the time left, the guests handled and those still to handle, which counts down by itself and claims the award.
#pragma once

#include <algorithm>
#include <string>
#include "platform/data/Value.h"

#include "ui/base/RSprite.h"

class PBmpButton;
class PCountdown;
class TextField;

namespace newHotel {

class HotelStewarTrusteeshipPanel;
class HotelStewarTrusteeshipUnderwayPanel;

// What a steward run has done and will do, as the status answer tells it; the countdown moves it on.
struct StewardStatus {
  explicit StewardStatus(const Value& content = {})
      : left_time(content["left_time"].toInt()),
        passed_num(content["passed_num"].toInt()),
        total_num(content["total_num"].toInt()),
        steward_num(content["steward_num"].toInt()),
        predict_silver(content["predict_silver"].toNumber()),
        predict_exp(content["predict_exp"].toNumber()) {}

  int stillToHandle() const { return passed_num >= total_num ? 0 : total_num - passed_num; }
  // A whole minute has passed: one more batch is handled.
  void addBatch() { passed_num = std::min(total_num, passed_num + steward_num); }

  int left_time;
  int passed_num;
  int total_num;
  int steward_num;
  double predict_silver;
  double predict_exp;
};

class HotelStewarButton : public RSprite {
 public:
  static constexpr int kIdle = 0, kRunning = 1, kAwardWaiting = 2;

  explicit HotelStewarButton(bool mouse);

  void initPanel(int state);
  void clickBack(const Ref<DisplayObject>& cell);
  void timeOutHandler();
  void dispose() override;

  // Speeds the run up for gold; from the running panel, an empty award is told in a dialog.
  static void speedUp(bool fromPanel);

  bool running() const { return static_cast<bool>(board_); }
  const StewardStatus& status() const { return status_; }
  const Ref<TextField>& line(int index) const { return lines_[index]; }

 private:
  void showIdle();
  void hire();
  void statusAnswered(const Value& content);
  void tick(int left);
  void writeCounts();
  void openUnderway();
  void stopListening();

  Ref<PBmpButton> hireButton_;
  Ref<RSprite> board_;
  Ref<TextField> lines_[3];
  Ref<PCountdown> countdown_;
  Weak<HotelStewarTrusteeshipPanel> setUp_;
  Weak<HotelStewarTrusteeshipUnderwayPanel> underway_;
  StewardStatus status_;
  UniqueHandle hired_;
  UniqueHandle asked_;
  UniqueHandle tapped_;
};

// The html of one board line: a label and its value.
std::string stewardLine(const std::string& label, const std::string& value, const std::string& color);

}  // namespace newHotel
