// The box of event icons that drops down from the activity toggle. It extends leftwards from its origin, and holds
// its icons only while it is shown and for a while after.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class PCountdown;
class SmallIconBtn;

class SmallIconAlert : public RSprite {
 public:
  // The two counts have been made afresh.
  static constexpr EventType<> kUpdate{"update"};
  // The box asks to be closed: an icon was used, or the player pressed elsewhere.
  static constexpr EventType<> kHide{"hide"};

  SmallIconAlert();

  void show();
  void hide();
  // Recounts, and brings the icons up to date if there are any.
  void updateRightBtnList();

  // How many events are highlighted, and how many free uses they hold.
  int getTexiaoNum() const { return highlightCount_; }
  int getFreeNum() const { return freeCount_; }

 private:
  void build();
  void freeContent();
  void startWheelCountdown();
  void onIconTap(size_t index);

  Ref<RSprite> content_;  // Owns the listeners and timers of a built box.
  std::vector<Ref<SmallIconBtn>> icons_;
  Ref<TextField> wheelClock_;
  Ref<PCountdown> wheelCountdown_;
  UniqueHandle pendingFree_;
  int highlightCount_ = 0;
  int freeCount_ = 0;
};
