// The inn: guests wait on the floor and are served by their kind, rooms are cleaned and opened, guests attracted,
// goods bought, and a steward may run it all. The server decides every outcome; the scene sends the player's choices,
// applies every answer and hands it to the parts that redraw from it.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include "platform/data/Value.h"

#include "core/scene/ITequanOpen.h"
#include "model/Wallet.h"
#include "model/drop/DropRecord.h"
#include "model/hotel/InfoHotellData.h"
#include "view/scene/BasicScene.h"

class BigImagesManager;
class BitmapData;
class PAlertPanel;
class CBigImages;
class CMouseMoveLR;
class TequanIcon;
struct InfoSystemJump;

namespace newHotel {
class Down;
class HotelBg3D;
class HotelLetters;
class NpcList;
class RoomList;
class Shop;
class ShowBut;
class Top;
}  // namespace newHotel

class NewHotelScene : public BasicScene, public ITequanOpen {
 public:
  // Plain events on the scene: a tap on a room, a guest or the pager while the steward runs; a run just hired.
  static constexpr EventType<> OPEN_UNDERWAY{"openHotelStewarTrusteeshipUnderwayPanel"};
  static constexpr EventType<> CHANGE_STEWARD_BUTTON{"changeHotelStewarButtonStatus"};
  // The steward has started or stopped: what takes a tap only for him takes it now, or no longer.
  static constexpr EventType<> STEWARD_CHANGED{"hotelStewardChanged"};

  static constexpr int kInnPrivilege = 1000;
  static constexpr int kStewardPrivilege = 3005;
  static constexpr int kStewardFeature = 1800;
  static constexpr int kGuide = 1014;

  static NewHotelScene& getInstance() { return singleton<NewHotelScene>(); }

  NewHotelScene();
  ~NewHotelScene() override;

  void dispose() override;
  void callBack(const std::string& command, const Value& content) override;
  void openTequan(bool open, int id) override;
  std::vector<int> uiTypeList() const override { return {}; }
  bool defersBattleAward() const override { return true; }

  // Built: the sheets have loaded and the parts exist. Answers are drawn only then.
  bool isBuilt() const;

  Ref<CBigImages> getKey(const std::string& key) const;
  Ref<BitmapData> getD(const std::string& name) const;
  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) const;
  static std::string getURL(const std::string& stem);

  // Sends an action whose answer the scene applies, on screen or not.
  static void sendAction(const std::string& request, Value::List args);
  void initPanel();
  void giveGfitFun();
  // Credits what an action gained: silver and inn experience float up, the award pops up, served guests leave.
  void updateChangeInfo(Value record, std::string text = {}, bool showAward = true);
  void miniPKFun(const Value& data);
  // While the steward runs, raises OPEN_UNDERWAY and answers true: the tap does nothing of its own.
  bool stewardTakesTap();
  void setTrusteeship(bool running) {
    isTrusteeship = running;
    emit(STEWARD_CHANGED);
  }
  // A kind cell tapped in the steward's set-up.
  void clickBack(const Ref<DisplayObject>& cell);
  // At a log-out: the next player's inn has no steward until its answer says so.
  void forgetSteward() { isTrusteeship = false; }
  // Rests a dialog over the inn below the guests' plate, which its centred title stood half over: "Rewards" cut into
  // "Guests 7". Answers the dialog.
  Ref<PAlertPanel> restBelowGuests(Ref<PAlertPanel> dialog) const;

  Ref<newHotel::RoomList> roomList;
  Ref<newHotel::NpcList> npcList;
  Ref<newHotel::Top> top;
  Ref<newHotel::Down> down;
  Ref<newHotel::ShowBut> showBut;
  Weak<newHotel::Shop> shop;
  Ref<InfoHotellData> _hotelInfo;
  bool isTrusteeship = false;
  Ref<InfoSystemJump> infoJump;

  int backgroundId() const { return backgroundId_; }
  const Ref<RSprite>& view() const { return view_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void placeRooms();
  void redraw(const Value& content);
  void showInfo(const Value& content);
  void showBackground(const Value& content);
  void showFriendGifts();
  void cleaned(const Value& content);
  void settleShop(const std::string& command, const Value& content);
  void readLetter(int letter, Action ending);
  void settleAway(const std::string& command, const Value& content);
  void startBattleTalk();
  // Holds out, or no longer, what a change record gives that the server has booked and the scene has yet to tell.
  void holdOut(const Value& record, bool goods);
  void release(const Value& record, bool goods);
  void offerHeldOut();
  void updateTequanIcon(Ref<TequanIcon>& icon, int id, bool open, double fromRight);

  Ref<BigImagesManager> sheets_;
  Ref<RSprite> view_;
  Ref<CMouseMoveLR> swipe_;
  Ref<newHotel::HotelLetters> letters_;
  Ref<TequanIcon> innIcon_;
  Ref<TequanIcon> stewardIcon_;
  Value battleData_;
  DropList heldOut_;
  // The change records held out whose telling has yet to begin: a scene that goes first tells them as it goes.
  std::vector<Value> untold_;
  // While silver that the server has booked is held out, until the scene credits it.
  std::optional<Wallet::CreditHold> crediting_;
  int backgroundId_ = -1;
};
