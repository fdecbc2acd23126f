// The arena tab's right side: challenges left with their purchase, the opponents' refresh, and the opponents.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class Bitmap;
class CBmpNumEasy;
class PAlertPanel;
class PBmpButton;
class PCountdown;
struct InfoArenaLogin;

namespace arena {
class NpcList;
}

class BoxRight : public RSprite {
 public:
  static constexpr char kRefresh[] = "ChampionService.refreshTime";
  // Asks what a refresh costs; kRefresh carries it out.
  static constexpr char kRefreshCost[] = "ChampionService.championChallengeRefreshTimeCost";
  // Asks the price of a challenge; the purchase itself is ArenaUI::kBuy.
  static constexpr char kBuySnap[] = "ChampionService.championChallengeTimeBuySnap";
  // Sent as the refresh's second argument and compared with the type in its reply, so the values
  // must match the server's.
  static constexpr int kPaid = 1, kFree = 2;

  BoxRight();
  void dispose() override;

  void bindData(const Ref<InfoArenaLogin>& info);
  // Also called by ArenaUI when a purchase made outside this box is answered.
  void updateNum(int current, int maximum);

  const Ref<arena::NpcList>& npcList() const { return list_; }
  const Ref<TextField>& counter() const { return counter_; }

 private:
  void startRefreshClock(int seconds);
  void refreshTapped();
  void sendRefresh(int type);
  void refreshed(const Value& content);
  void buyTapped();
  void showRefreshButton(bool free);
  void restBelowCounter(const Ref<PAlertPanel>& dialog);

  // Null until the first bindData; refresh and buy taps do nothing before that.
  Ref<InfoArenaLogin> info_;
  // Kept so that gold questions can be placed below it.
  Ref<Bitmap> leave_;
  Ref<arena::NpcList> list_;
  Ref<TextField> counter_;
  Ref<CBmpNumEasy> clockDigits_;
  Ref<PCountdown> clock_;
  Ref<PBmpButton> refresh_;
};
