// The Xiangyang defence: the current wave of enemies, or the boss, on the GPU layer, a token spent on each fight, buff
// cards that raise the bonus, the merit earned and the spoils unlocked. The server decides every fight, wave and spoil;
// the scene shows them and sends the player's actions.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

struct InfoSystemJump;
class PBmpButton;

namespace xiangyangkill {
class ActivityTimeShow;
class AwardShow;
class BuffShow;
class CardShow;
class ExploitShow;
class ProgressShow;
class TokenShow;
class XiangyangBossComing;
class XiangyangKillScene3D;
}  // namespace xiangyangkill

class XiangYangKillScene : public BasicScene {
 public:
  static constexpr char SERVICE_IN[] = "XiangyangService.inXiangyang";
  static constexpr char SERVICE_INFO[] = "XiangyangService.inXiangyangInfo";
  static constexpr char SERVICE_FIGHT[] = "XiangyangService.fight";
  static constexpr char kPush[] = "xiangyang_info";
  static constexpr char kTokenItemKey[] = "player3d_lingpaiMatter";

  static XiangYangKillScene& getInstance() { return singleton<XiangYangKillScene>(); }

  XiangYangKillScene();
  ~XiangYangKillScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  const Ref<CBigImages>& _bigImages() const { return sheet_; }
  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) const;
  int lingpai() const { return state_["lingpai"].toInt(); }
  int lingpaiMatter() const { return state_["lingpai_matter"].toInt(); }
  // After a fight has been answered: one token off, or else one token item.
  void expenditureLingpai();
  // The defence is over.
  void timeOver();
  // A touch on a living enemy: the token rules, then the fight.
  void touchNpc(int npcTaskId);

  // Whether a pushed list of spoils announces a new one: the stored list is missing or shorter.
  static bool spoilIsNew(const Value& stored, const Value& pushed);

 private:
  void onShow(const Value& data) override;
  void answer(const Value& content);
  void build();
  void refresh();
  void fight(int npcTaskId);
  void push(const Value& message);
  void flySpoil(const Value& spoils);
  void bossComing(int seconds);
  void showHelp();
  void leave();

  Value state_;
  Ref<InfoSystemJump> jump_;
  Ref<CBigImages> sheet_;
  Ref<RSprite> view_;
  Ref<xiangyangkill::XiangyangKillScene3D> gpu_;
  Ref<xiangyangkill::TokenShow> tokens_;
  Ref<xiangyangkill::ExploitShow> merit_;
  Ref<xiangyangkill::ProgressShow> wave_;
  Ref<xiangyangkill::ActivityTimeShow> clock_;
  Ref<xiangyangkill::CardShow> cards_;
  Ref<xiangyangkill::BuffShow> buff_;
  Ref<xiangyangkill::XiangyangBossComing> bossCover_;
  Ref<PBmpButton> spoils_;
  bool loading_ = false;
  bool ended_ = false;
};
