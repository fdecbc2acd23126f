// The bidding for a place in the alliance city battle: the last battle's rewards for those who cannot bid, and
// while the bidding is open the alliance's place and total, the clock, the three bids and the feed of the latest.
#pragma once

#include <string>

#include "view/ui/BasicUI.h"

class InfoABBManager;
class PAlertPanel;
class PBmpButton;

class AllianceBattleBiddingUI : public BasicUI {
 public:
  static constexpr char UI_NO_ALLIANCE[] = "ui_no_alliance";
  static constexpr char UI_NO_TIME[] = "ui_no_time";
  static constexpr char UI_WORK_TIME[] = "ui_work_time";
  static constexpr char UI_END_TIME[] = "ui_end_time";
  static constexpr int kLevel = 35;

  static AllianceBattleBiddingUI& getInstance() { return singleton<AllianceBattleBiddingUI>(); }

  void switchPanel(const std::string& key);
  void dispose() override;

  // The rank line: its text and colour for that place, 0 being none.
  static std::pair<std::string, uint32_t> rankLine(int rank);

  // Asks a dialog to rest below the clock's plate, where the screen has room: centred, its title would cut into the
  // plate, whose words then read above it.
  void restBelowClock(const Ref<PAlertPanel>& dialog) const;

  Ref<CBigImages> bigImages;
  Ref<InfoABBManager> infoManager;
  Weak<DisplayObject> clockPlate;  // While the bidding is open.

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void openHelp();

  Ref<DisplayObject> view_;
  Ref<PBmpButton> npcRank_;
};
