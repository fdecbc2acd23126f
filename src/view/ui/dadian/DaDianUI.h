// The privilege store: every privilege on sale as a card, each opening a dialog that buys it for gold.
#pragma once

#include <vector>

#include "view/ui/BasicUI.h"

class PAlertPanel;
class TequanPanel;
struct TequanTb;

class DaDianUI : public BasicUI {
 public:
  static constexpr EventType<> kChange{"change"};
  static constexpr int kGuideCards = 102502;

  static DaDianUI& getInstance() { return singleton<DaDianUI>(); }

  // The privileges on sale, each with the days the player still has, in the store's order. An id that the table lacks
  // has nothing to show and is left out.
  static std::vector<Ref<TequanTb>> readList(const Value& content);

  void showComplete() override;
  void dispose() override;

  // Raises that event on the window, for its cards; `changeID` names the privilege that changed.
  void sendEvent(EventType<> type = kChange);
  // Tells this opening's cards that a privilege's days changed; does nothing once the opening is over.
  Action announcer(int id);

  // The buy dialog draws from the window's sheet, and closes with the window.
  void keepBuyDialog(Weak<PAlertPanel> dialog) { buyDialog_ = std::move(dialog); }
  const Ref<CBigImages>& bigImages() const { return sheet_; }
  int changeID = 0;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void showList(const Value& content);
  // The nudge and the dialog that the opener asked for wait for both the list and the reveal.
  void whenListedAndRevealed();

  int openTequanID_ = 0;
  std::vector<Ref<TequanTb>> records_;
  Ref<TequanPanel> list_;
  bool revealed_ = false;
  Weak<PAlertPanel> buyDialog_;
};
