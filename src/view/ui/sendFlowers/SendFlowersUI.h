// The flower window: the blessing total, the blessing tree, the ranking and the period's countdown. Its one instance
// also keeps the player's flower counts, which the give and purchase dialogs read and update, and opens those dialogs
// for the chat and the friends list while the window itself is not shown.
#pragma once

#include <string>

#include "view/ui/BasicUI.h"

class Bitmap;
class GiftPanel;
class PAlertPanel;
class TopPanel;
class SendFlowersPanel;
class SendFlowersLog;

class SendFlowersUI : public BasicUI {
 public:
  static constexpr int kGive = 1;
  static constexpr int kLog = 2;

  static SendFlowersUI& getInstance() { return singleton<SendFlowersUI>(); }

  void dispose() override;
  // Asks a dialog to rest below the window's title, or over it where the screen has no room below: centred, its own
  // title would cut into the bottom of the window's, whose words then read above it.
  void restBelowTitle(const Ref<PAlertPanel>& dialog) const;
  // Asks a dialog beside the tree to rest below the ranking's headings, which its centred title cut into.
  void restBelowRanking(const Ref<PAlertPanel>& dialog) const;

  void initUiData();
  // `kGive` opens the give dialog for `value` (empty: no name), `kLog` the gift log; each closes an open one first.
  void showPanel(int type, const std::string& value = {});
  // Copies the five counts from a record that carries the server's count fields; with `isUpdate` an open give
  // dialog redraws them.
  void updateNum(const Value& record, bool isUpdate = true);
  // The answer of the window's information, after any claim or gift as well.
  void callBack(const std::string& type, const Value& data) override;
  void applyInfo(const Value& data);

  int flower_1_num = 0;
  int flower_2_num = 0;
  int flower_3_num = 0;
  int flower_1_use_num = 0;    // Purchases of the first kind still allowed.
  int flower_1_use_total = 0;  // The limit of those purchases.
  int flowerNum(int kind) const;

  Ref<TextField> timeTxt;
  Weak<SendFlowersPanel> sendFlowersPanel;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void addTotal();
  void closeFun();
  void startCountdown(int seconds);
  static void claimTier(int tier);
  static void receiveAward();

  bool built_ = false;
  Ref<TextField> total_;
  Ref<Bitmap> title_;
  Ref<GiftPanel> tree_;
  Ref<TopPanel> ranking_;
  Weak<SendFlowersLog> log_;
  UniqueHandle countdown_;
};
