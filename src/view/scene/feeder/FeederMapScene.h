// The dice board of a branch quest: the board read from its map file, the player's token, the die and the status
// bar. Each throw is one request, whose answer is a list of events (the die's face, walks, awards, fights, chance
// pouches, hidden icons, the win) that the scene plays one after the other.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "model/Wallet.h"
#include "view/scene/BasicScene.h"

namespace feeder {
class Dice;
class Map;
class Player;
class UserInfo;
}  // namespace feeder

class FeederMapScene : public BasicScene {
 public:
  static constexpr int kGuide = 1032;
  static constexpr char SERVICE_LOAD[] = "ZhixianService.load";
  static constexpr char SERVICE_THROW[] = "ZhixianService.shaizi";
  static constexpr char SERVICE_SELECT[] = "ZhixianService.selectPos";
  static constexpr char SERVICE_END[] = "ZhixianService.endChangelle";
  static constexpr double ItemBoxW = 89;
  static constexpr double ItemBoxH = 80;

  static FeederMapScene& getInstance() { return singleton<FeederMapScene>(); }

  FeederMapScene();
  ~FeederMapScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void showComplete() override;
  void dispose() override;

  // The board sheet's pictures; none before it has loaded or after the scene has gone.
  const Ref<CBigImages>& BigImages() const { return sheet_; }
  Ref<BitmapData> getD(const std::string& name) const;
  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) const;
  Ref<RSprite> getS(const std::string& name) const;

  const Ref<feeder::Map>& view() const { return view_; }

 private:
  void onShow(const Value& data) override;
  void build();
  void buildButtons(double right);
  void setBoard(const Value& content, bool pickerAllowed);
  void openPicker(const Value& starts);
  void chooseStart(int cell);
  void startRefused(const std::string& message);
  void throwDie();
  void next();
  void walkGuided();
  void walkEnded();
  void nextLater();
  void play(Value event);
  void fight(const Value& param);
  void fought(const Value& battle);
  void win(const Value& awards);
  void showFail();
  void giveUp();
  void tellAwardsLeftUnplayed(bool leaving);

  Ref<CBigImages> sheet_;
  Value data_;
  std::deque<Value> queue_;
  // The server books a throw's awards as it answers, and the board credits them as their events play: until the last
  // has played, the heartbeat's balances would hold them already.
  std::optional<Wallet::CreditHold> creditHold_;
  bool guidedWalk_ = false;        // The tutorial's throw is being played out.
  bool pickerHidesArrow_ = false;  // The tutorial's arrow on the die waits unseen while the start point is chosen.
  Ref<feeder::Player> token_;
  Ref<feeder::Map> view_;
  Ref<feeder::UserInfo> status_;
  Ref<feeder::Dice> dice_;
  Ref<RSprite> hud_;
  Ref<RSprite> cover_;
  struct Fight {
    int reportId = 0;
    bool boss = false;
    int cell = 0;
  } fight_;
  UniqueHandle later_;
  UniqueHandle pickerWait_;
};
