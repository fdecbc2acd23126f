// The scene that replays a battle report, and the hub through which its pieces reach each other.
//
//   show(GameManager::PK, Value::object({{"pkID", reportId}, {"type", "arena"}}));
//
// Further keys: "pkData" (a report already fetched), "phptype" (the report service), "showAddAward" and "showHelp".
// All keys ride along to the way back, which "type" chooses (Return.h).
#pragma once

#include <optional>

#include "model/Wallet.h"
#include "model/drop/DropRecord.h"
#include "view/scene/BasicScene.h"

class Battle;
class BattleControls;
class BattleUI;
class BigImagesManager;
class Bitmap;
class BitmapData;
class Manager;
struct InfoPKBattleData;

class NowPKBattleScene : public BasicScene {
 public:
  // A pet's potential has taken effect. The data is true for the left side's.
  static constexpr DataEventType<bool> EVENT_PET_QIANZHI{"event_pet_qianzhi"};

  static NowPKBattleScene& getInstance() { return singleton<NowPKBattleScene>(); }
  NowPKBattleScene();
  ~NowPKBattleScene() override;
  void dispose() override;
  void callBack(const std::string& request, const Value& content) override;
  bool reopens() const override { return true; }
  bool defersBattleAward() const override { return true; }

  const Value& startData() const { return startData_; }
  std::string pkType() const { return startData_["type"].toString(); }
  bool hidesAward() const { return startData_["showAddAward"] == "not_showAddAward"; }
  bool hidesHelp() const { return startData_["showHelp"] == "not_showHelp"; }
  // Whether this is the first play of a report that the scene fetched itself, whose resources are still to be credited.
  bool addUserData() const { return addUserData_; }
  // The result has credited the award of this first play.
  void awardCredited() const { awardCredited_ = true; }
  // The player has pressed the end button.
  bool isOver() const { return isOver_; }

  // The pieces of the current play.
  const Ref<InfoPKBattleData>& battleInfo() const { return battleInfo_; }
  Battle& battle() const { return *battle_; }
  BattleUI& battleUI() const { return *battleUI_; }
  BattleControls& controls() const { return *controls_; }

  // Pictures of the scene's sheet. A name that it lacks gives a blank one.
  Ref<BitmapData> getD(const std::string& name) const;
  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) const;
  Ref<RSprite> getS(const std::string& name) const;
  Ref<CBigImages> headEffectBigImages() const;

  // Shows the result screen, once a play.
  void gameOver();
  // For developers: writes the report as JSON, and says where.
  void saveBattle() const;

  // What an inn award record pays: its silver and its goods.
  static DropList innAwardDrops(const Value& record);

  // What a battle hands over. Both outlast the scene, and whoever shows one clears it.
  Value award;       // Drop records, for the scene frame.
  Value awardHotel;  // The inn's own record.

 private:
  void onShow(const Value& data) override;
  void loadSheets();
  void build();
  void fetchReport();
  void giveUp();
  void openBattle(Value report);
  void initBattlePanel();
  void handAwardOver();
  void holdOutInnAward();
  void skipToEnd();
  void replay();
  void clearPlay();

  Value startData_;
  Value report_;
  int attemptsLeft_ = 0;
  bool addUserData_ = false;
  bool awardHandedOver_ = false;
  mutable bool awardCredited_ = false;
  bool isOver_ = false;
  bool resultShown_ = false;
  Ref<BigImagesManager> sheets_;
  Ref<BattleControls> controls_;
  Ref<InfoPKBattleData> battleInfo_;
  Ref<Manager> manager_;
  Ref<Battle> battle_;
  Ref<BattleUI> battleUI_;
  Ref<RSprite> resultScreen_;
  UniqueHandle afterFailure_;  // The next attempt, or the way out.
  // From the fight's start until the scene goes: the result credits the award that the server booked before it.
  std::optional<Wallet::CreditHold> creditHold_;
};
