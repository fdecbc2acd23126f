// The roaming-boss window: a list of bosses, and a page on which one of them is fought.
//
// Its show data is a jump record, {data: battle} on the way back from a replay, or {showXuanshang: true} to list the
// bosses with a bounty first.
#pragma once

#include "view/ui/BasicUI.h"

class RoamingBoss;
class WulinBossListUI;
class WulinBossPkUI;
struct InfoSystemJump;

class ChuangDangUI : public BasicUI {
 public:
  static ChuangDangUI& getInstance() { return singleton<ChuangDangUI>(); }

  void showComplete() override;
  // Whether the window has finished opening.
  bool isShowCom() const { return now_.revealed; }

 private:
  void onShow(const Value& data) override;
  void onBtnClose() override;
  void build(const Value& data);
  void showList(bool bountyFirst = false);
  void showBoss(const Ref<RoamingBoss>& boss);

  // Both pages are made when first needed, and kept until the window closes.
  struct Opening {
    Ref<InfoSystemJump> jump;
    bool revealed = false;
    Ref<RSprite> pages;
    Ref<WulinBossListUI> list;
    Ref<WulinBossPkUI> bossPage;
  };
  Opening now_;
};
