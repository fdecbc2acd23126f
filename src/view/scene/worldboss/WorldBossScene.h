// The world boss: every player of the server strikes one boss while the event runs. The scene asks for the event's
// state, shows the boss with the leading players beside it, the hit-point bar, the live ranking, the time left and the
// inspiring, and follows the server's pushes. A tap on the boss fights through the quick battle; the mask over the
// stage shows the wait, the revive cool-down and the end, and the end push opens the report.
#pragma once

#include <optional>
#include <string>

#include "model/Wallet.h"
#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"
#include "view/scene/worldboss/BossRanking.h"

class BitmapData;
class BossBloodBar;
class BtnPk;
class CBigImages;
class PCountdown;
class PkPanel;
class RtRankPanel;
class SCheckBox;
class TopLeftPanel;
class WorldBossMask;

class WorldBossScene : public BasicScene {
 public:
  static constexpr char SERVICE_STATE[] = "WorldBossService.worldboss";
  static constexpr char SERVICE_FIGHT[] = "WorldBossService.fighting";
  static constexpr char SERVICE_CLEAR[] = "WorldBossService.clearCd";
  static constexpr int kNotOpenResult = 108;

  static WorldBossScene& getInstance() { return singleton<WorldBossScene>(); }

  WorldBossScene();
  ~WorldBossScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  // A fight, unless the state has not come yet.
  void onBossClick();
  void setPkEnabled(bool enabled);
  void setGuwuEnabled(bool enabled);

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<CBigImages>& fontBigImages() const { return font_; }
  const Ref<CBigImages>& monkeyImages() const { return boss_; }
  const Ref<CBigImages>& texiaoImages() const { return effects_; }
  const Ref<BitmapData>& itemBMD_normal() const { return rowFrame_; }
  const Ref<BitmapData>& itemBMD_hover() const { return ownRowFrame_; }
  const Ref<BitmapData>& waitCDBMD() const { return waitFrame_; }
  const Ref<BitmapData>& pkCDBMD() const { return reviveFrame_; }

  WorldBossMask& mask() const { return *mask_; }
  PkPanel& pkPanel() const { return *stage_; }
  bool hasState() const { return !data_.isNull(); }
  int fightCD() const { return fightCD_; }
  const BossRanking& ranking() const { return ranking_; }

 private:
  void onShow(const Value& data) override;
  void build();
  void makeFrames();
  void applyState(const Value& content);
  void fought(const Value& content);
  void foughtWithoutReport(double damage);
  void overlayClosed(const Value& data);
  void cleared(const Value& content);
  void notice(const std::string& command, int code);
  void startFightCountdown();
  void followPushes();
  void onRanking(const Value& content);
  void onDamage(const Value& content);
  void onEnd(const Value& content);
  void lowerBar(double damage);
  void drawRanking();
  void drawFigures(const std::vector<BossFigure>& figures);
  void showHelp(bool leaveOnClose);
  void creditAward(const Value& award);
  void sendClear();

  Value data_;
  int fightCD_ = 0;
  // While the quick fight's overlay waits: the report's award, which the server booked with it, is credited when the
  // overlay closes, and a heartbeat before then would bring it already.
  std::optional<Wallet::CreditHold> awardHold_;
  bool isQuick_ = false;
  BossRanking ranking_;

  Ref<CBigImages> sheet_;
  Ref<CBigImages> font_;
  Ref<CBigImages> boss_;
  Ref<CBigImages> effects_;
  Ref<BitmapData> rowFrame_;
  Ref<BitmapData> ownRowFrame_;
  Ref<BitmapData> waitFrame_;
  Ref<BitmapData> reviveFrame_;

  Ref<RSprite> view_;
  Ref<PkPanel> stage_;
  Ref<TopLeftPanel> topLeft_;
  Ref<RtRankPanel> rankPanel_;
  Ref<BossBloodBar> bar_;
  Ref<BtnPk> fightButton_;
  Ref<WorldBossMask> mask_;
  Ref<SCheckBox> quickBox_;
  Ref<PCountdown> fightCountdown_;
  bool following_ = false;
};
