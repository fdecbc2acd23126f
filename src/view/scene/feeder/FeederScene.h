// The branch quest board: a choice of normal and legend quests, then a carousel of the quests of that kind with the
// details of the selected one, from which the player starts it on the dice board, buys tries, or runs it by one key.
#pragma once

#include <optional>
#include <string>

#include "core/scene/ITequanOpen.h"
#include "view/scene/BasicScene.h"
#include "view/scene/feeder/BranchQuest.h"

struct InfoSystemJump;
class PBmpButton;
class PCountdown;
class PMovieClip;
class PSwfBitmap;
class TequanIcon;
class CBmpNumEasy;
class ItemMatterIDBox;

namespace feeder {
class IntroBtn;
class SZhiXianMovePanel;
}  // namespace feeder

class FeederScene : public BasicScene, public ITequanOpen {
 public:
  static constexpr int kGuide = 1032;
  static constexpr int kPrivilege = 1050;
  static constexpr int kPrivilegeSystem = 1800;
  static constexpr char SERVICE_IN[] = "ZhixianService.inZhixian";
  static constexpr char SERVICE_START[] = "ZhixianService.changelle";
  static constexpr char SERVICE_BUY[] = "GoldService.buyZhixianCount";

  static FeederScene& getInstance() { return singleton<FeederScene>(); }

  FeederScene();
  ~FeederScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void openTequan(bool open, int id) override;
  void dispose() override;

  // Buys one more try of the selected quest.
  void fun_buy_ok();

  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) const;

 private:
  void onShow(const Value& data) override;
  void build();
  void buildChoice(double right);
  void buildList(double right);
  void buildDetails();
  void enableChoice();
  void chooseNormal();
  void chooseLegend();
  void showList(bool legend);
  void showQuest();
  void showCostItem(const feeder::BranchQuest& quest);
  void showLegendTime(const feeder::BranchQuest& quest);
  void showBoard(const feeder::BoardEntry& board);
  void start();
  void buy();
  void buyTries(int zid);
  void oneKey();
  void closeTapped();
  void leave();
  void startRefused(int code);

  Ref<CBigImages> sheet_;
  Ref<InfoSystemJump> jump_;
  Value data_;  // The answer of the quest list; null until it has come.
  Ref<feeder::BranchQuest> selected_;
  int staminaCost_ = 0;

  Ref<RSprite> view_;
  Ref<RSprite> choice_;
  Ref<feeder::IntroBtn> legendBtn_, normalBtn_;
  Ref<PBmpButton> toLegend_, toNormal_;
  Ref<RSprite> list_;
  Ref<RSprite> frame_;
  Ref<feeder::SZhiXianMovePanel> carousel_;
  Ref<CBmpNumEasy> tries_;
  Ref<TextField> staminaText_;
  Ref<RSprite> costItem_;
  Ref<ItemMatterIDBox> costIcon_;
  Ref<TextField> costNeed_, costOwned_;
  Ref<PSwfBitmap> picture_;
  Ref<PMovieClip> effect_;
  Ref<RSprite> legendLine_;
  Ref<TextField> legendClock_;
  Ref<PCountdown> legendCountdown_;
  Ref<TextField> level_;
  Ref<RSprite> drops_, celebrities_, skills_;
  Ref<Bitmap> celebrityTitle_;
  Ref<PBmpButton> startBtn_, oneKeyBtn_;
  Ref<TequanIcon> privilege_;
};
