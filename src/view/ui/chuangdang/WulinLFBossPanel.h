// The left half of the boss page: the boss, its fights left and the button that fights it.
#pragma once

#include "model/story/RoamingBoss.h"
#include "ui/base/RSprite.h"

class BossLook;
class ChuangdangChapter;
class MoDot;
class PBmpButton;
class RtArrow;

class WulinLFBossPanel : public RSprite {
 public:
  explicit WulinLFBossPanel(Ref<CBigImages> sheet);

  void bindData(Ref<RoamingBoss> boss);

 private:
  void showProgress();
  void layFigures();
  void offerGoldFight();
  void fight(const Ref<RoamingBoss>& boss);
  void showBattle(const Ref<RoamingBoss>& boss, const Value& reportId);

  Ref<CBigImages> sheet_;
  Ref<RoamingBoss> boss_;
  Ref<ChuangdangChapter> chapter_;
  Ref<BossLook> look_;
  Ref<MoDot> count_;
  Ref<MoDot> cost_;
  Ref<PBmpButton> button_;
  Ref<Bitmap> pickHint_;
  Ref<RtArrow> arrow_;
};
