#include "view/scene/newHotel/NewHotelScene.h"

#include <algorithm>
#include <memory>

#include "platform/data/Strings.h"

#include <cmath>
#include <utility>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/Lookups.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/icon/TequanIcon.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/CMouseMoveLR.h"
#include "ui/sheet/BigImagesManager.h"
#include "ui/sheet/CBigImages.h"
#include "view/LoadingManager.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/newHotel/Down.h"
#include "view/scene/newHotel/EatShow.h"
#include "view/scene/newHotel/HotelBg3D.h"
#include "view/scene/newHotel/HotelLetters.h"
#include "view/scene/newHotel/HotelRules.h"
#include "view/scene/newHotel/NpcList.h"
#include "view/scene/newHotel/NpcXK.h"
#include "view/scene/newHotel/RoomBox.h"
#include "view/scene/newHotel/RoomList.h"
#include "view/scene/newHotel/Shop.h"
#include "view/scene/newHotel/ShowBut.h"
#include "view/scene/newHotel/ShowPic.h"
#include "view/scene/newHotel/Top.h"
#include "view/scene/newHotel/TopNpcNum.h"
#include "view/scene/newHotel/UpdateShow.h"
#include "view/scene/newHotel/WineShow.h"
#include "view/scene/newHotel/friend/NFriendItemList.h"
#include "view/scene/newHotel/hotelSteward/HotelStewarButton.h"

using namespace newHotel;

namespace {

constexpr char kSheetFolder[] = "assets/images/ui/newHotel/";
constexpr const char* kSheetKeys[] = {"1", "shop", "wine", "dice", "eat"};

constexpr char kGetInfo[] = "InnService.getInfo";
constexpr char kRefresh[] = "InnService.refreshKezhan";
constexpr char kGoldRefresh[] = "InnService.goldReflashNpc";
constexpr char kClearCd[] = "InnService.clearCd";
constexpr char kOpenRoom[] = "InnService.openRoomByGold";
constexpr char kClean[] = "InnService.clean";
constexpr char kDrink[] = "InnService.drink";
constexpr char kRest[] = "InnService.rest";
constexpr char kEat[] = "InnService.eatFood";
constexpr char kTalk[] = "InnService.npc";
constexpr char kReceiveDice[] = "InnService.receiveDice";
constexpr char kShop[] = "InnService.shop";
constexpr char kShopRefresh[] = "InnService.goldRefreshShop";
constexpr char kBuyItem[] = "InnService.buyItem";
constexpr char kBuyEffect[] = "InnService.buyEffect";
constexpr char kStewardAward[] = "InnService.getStewardAward";

constexpr uint32_t kSilverText = 4001;
constexpr uint32_t kExpText = 4002;
constexpr uint32_t kAttractedText = 4018;
constexpr uint32_t kShopRefreshedText = 4019;
constexpr uint32_t kCreditText = 4020;
constexpr uint32_t kLetterEndText = 4021;
constexpr uint32_t kCleanedText = 4027;
constexpr int kAttractedPicture = 3;
constexpr int kCleanedPicture = 5;

constexpr int kDrinkDone = 1;
constexpr int kEatDone = 2;
constexpr double kShades = 115;
constexpr double kRoomsX = 10;
constexpr double kBarGap = 10;
constexpr double kColumnFromRight = 130;
constexpr double kDownX = 20;
constexpr double kDownFromBottom = 70;
constexpr double kInnIconFromRight = 260;
constexpr double kStewardIconFromRight = 350;
constexpr double kIconY = 5;
constexpr double kIconGap = 10;
constexpr double kIconScale = 0.7;
constexpr int kGiftsWidth = 840;
constexpr int kGiftsHeight = 620;
constexpr double kGiftsOkLower = 15;

void applyAction(const std::string& command, const Value& content) {
  NewHotelScene::getInstance().callBack(command, content);
}

// What a change record gives the player: its silver, and its goods where asked. Its experience is the inn's own.
// Whether two change records give the same: a talk's record comes back with its words added.
bool givesAlike(const Value& one, const Value& other) {
  return one["silver"] == other["silver"] && one["award"] == other["award"];
}

DropList givenBy(const Value& record, bool goods) {
  DropList drops =
      RGetDropItem::getUserAwardList(Value::object({{"user", Value::object({{"silver", record["silver"]}})}}));
  if (goods && record["award"].isList()) drops.append(record["award"]);
  return drops;
}

}  // namespace

NewHotelScene::NewHotelScene() = default;

NewHotelScene::~NewHotelScene() = default;

bool NewHotelScene::isBuilt() const { return sheets_ && backgroundId_ >= 0 && roomList; }

void NewHotelScene::onShow(const Value& data) {
  heldOut_.clear();
  untold_.clear();
  offerHeldOut();
  InfoBubbleTip& tips = UserDataManager::getInstance().infoTips;
  tips.inn_npc_num = 0;
  UserDataManager::getInstance().emit(UserDataManager::EVENT_UPDATE_TIPS);
  backgroundId_ = -1;
  std::vector<std::string> stems;
  for (const char* key : kSheetKeys) stems.push_back(concat(kSheetFolder, key));
  sheets_ = BigImagesManager::open(*this, stems, [this] { build(); });
  infoJump = InfoSystemJump::fromData(data);
  if (!infoJump && !data.isNull()) {
    // Back from a guest's battle: the guest speaks once the loading cover has gone. A full battle credits nothing of
    // a report that the quick battle fetched, so the fight's own award, which the quick battle left for the way back,
    // is handed over first, and taken: the frame shows it no more.
    battleData_ = data;
    holdOut(NowPKBattleScene::getInstance().awardHotel, true);
    const DropList fought(std::exchange(NowPKBattleScene::getInstance().award, Value()));
    LoadingManager::getInstance().play(guard([this, fought] {
      const auto talk = guard([this] { startBattleTalk(); });
      if (fought.empty() || !restBelowGuests(CAwardShow::show(fought, {.onClose = talk}))) talk();
    }));
  }
  SoundManager::getInstance().addTexiaoList({"move_dice"});
}

void NewHotelScene::build() {
  backgroundId_ = 0;
  initBg({}, {.stripHeight = kShades});
  const Size shown = StageArea::shown();
  const double sceneTop = GameManager::sceneBgY;
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  top = view_->addAt<Top>({0, 0});
  roomList = make<RoomList>();
  roomList->setPosition(kRoomsX, sceneTop + kBarGap);
  npcList = view_->addAt<NpcList>({0, sceneTop});
  view_->addChild(roomList);
  down = view_->addAt<Down>({kDownX, shown.height - kDownFromBottom});
  showBut = view_->addAt<ShowBut>({shown.width - kColumnFromRight, sceneTop + kBarGap});
  SoundManager::getInstance().playBackSound("hotel");
  if (!GpuStageStart::getChild<HotelBg3D>()) {
    // The layer may come later than the first answer: the box then takes the latest background itself.
    GpuStageStart::start<HotelBg3D>(guard([this] {
      if (const auto box = GpuStageStart::getChild<HotelBg3D>(); box && backgroundId_ > 0) box->update(backgroundId_);
    }));
  }
  initPanel();
  swipe_ = keep(
      make<CMouseMoveLR>(npcList, [this] { top->npcNum()->mouseLeft(); }, [this] { top->npcNum()->mouseRight(); }));
}

void NewHotelScene::placeRooms() {
  if (!roomList) return;
  if (roomList->getNum() > 4) {
    // Its own bounds: those in the scene hold where it stands now, and each placing would undo the last.
    const Rect bounds = roomList->localBounds();
    roomList->setPosition(kRoomsX, std::floor((GameManager::windowsHeight - bounds.height) / 2 - bounds.y));
  } else {
    roomList->setPosition(kRoomsX, GameManager::sceneBgY + kBarGap);
  }
}

// ---- Requests.

void NewHotelScene::sendAction(const std::string& request, Value::List args) {
  args.insert(args.begin(), playerId());
  PHPServer::getInstance().sendData(request, args, {.success = applyAction});
}

void NewHotelScene::initPanel() { PHPServer::getInstance().sendData(kGetInfo, {playerId()}, {.success = applyAction}); }

void NewHotelScene::giveGfitFun() {
  PHPServer::getInstance().sendData(kStewardAward, {playerId()}, {.success = [](const Value& content) {
                                      NewHotelScene& scene = getInstance();
                                      scene.updateChangeInfo(content["change_info"]);
                                      if (scene.isBuilt()) scene.initPanel();
                                    }});
}

// ---- Answers.

void NewHotelScene::callBack(const std::string& command, const Value& content) {
  if (!isBuilt()) return settleAway(command, content);
  showBackground(content);
  if (command == kGetInfo) return showInfo(content);
  if (command == kReceiveDice) {
    redraw(content);
    return updateChangeInfo(content["change_info"]);
  }
  if (command == kRest) {
    redraw(content);
    updateChangeInfo(content["change_info"]);
    roomList->setRoom(content["change_info"]["room_id"].toInt(), content["change_info"]);
    return roomList->updateTxt();
  }
  if (command == kClean) return cleaned(content);
  if (command == kDrink || command == kEat) {
    const bool done = content["event_type"].toInt() == (command == kDrink ? kDrinkDone : kEatDone);
    if (!done) {
      if (command == kDrink) return WineShow::open(content);
      return EatShow::open(content);
    }
    redraw(content);
    return updateChangeInfo(content["change_info"]);
  }
  if (command == kOpenRoom) {
    roomList->changeUpate(content);
    placeRooms();
    return Wallet::pay(UserDataManager::TYPE_GOLD, content["gold_cost"]);
  }
  if (command == kGoldRefresh) {
    npcList->update(content);
    return Wallet::pay(UserDataManager::TYPE_GOLD, content["cost_gold"]);
  }
  if (command == kShop || command == kBuyItem || command == kShopRefresh) return settleShop(command, content);
  if (command == kRefresh) {
    RCircleLoading::close();
    npcList->update(content);
    redraw(content);
    GameManager::gameBox->addChild(
        make<ShowPic>(*this, kAttractedPicture, Lan::t(kAttractedText, content["new_count"].toInt())));
    return;
  }
  if (command == kTalk) {
    redraw(content);
    // What the guest leaves is booked now and told once the talk is over.
    holdOut(content["change_info"], true);
    keep(make<NpcXK>(content, [this](Value record, std::string text) { updateChangeInfo(record, text); }));
    return;
  }
  if (command == kBuyEffect) {
    redraw(content);
    return settleAway(command, content);
  }
  if (command == kClearCd) {
    redraw(content);
    return Wallet::pay(UserDataManager::TYPE_GOLD, content["cost_gold"]);
  }
}

void NewHotelScene::settleAway(const std::string& command, const Value& content) {
  if (command == kReceiveDice || command == kRest || command == kTalk) return updateChangeInfo(content["change_info"]);
  if (command == kDrink || command == kEat) {
    const bool done = content["event_type"].toInt() == (command == kDrink ? kDrinkDone : kEatDone);
    if (done) updateChangeInfo(content["change_info"]);
    return;
  }
  if (command == kClean) return updateChangeInfo(content["change_info"], Lan::t(kLetterEndText));
  if (command == kOpenRoom) return Wallet::pay(UserDataManager::TYPE_GOLD, content["gold_cost"]);
  if (command == kGoldRefresh || command == kClearCd)
    return Wallet::pay(UserDataManager::TYPE_GOLD, content["cost_gold"]);
  if (command == kRefresh) return RCircleLoading::close();
  if (command == kBuyItem || command == kShopRefresh) return settleShop(command, content);
  if (command == kBuyEffect) {
    Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold"]);
    if (const int credit = content["add_credit"].toInt(); credit != 0) {
      Wallet::earn(UserDataManager::TYPE_CREDIT, credit);
      RAlert::floatMsg(concat("<p align='center'>", Lan::t(kCreditText, "#009ef8", credit), "</p>"));
    }
  }
}

void NewHotelScene::redraw(const Value& content) {
  down->update(content);
  top->update(content);
  showBut->update(content);
  roomList->changeUpate(content);
  placeRooms();
}

void NewHotelScene::showBackground(const Value& content) {
  if (!content.has("base_info")) return;
  const int id = content["base_info"]["background"].toInt();
  if (id != backgroundId_) {
    backgroundId_ = id;
    if (const auto box = GpuStageStart::getChild<HotelBg3D>()) box->update(id);
  }
  const Value& levelUp = content["change_info"]["levelup"];
  if (!levelUp.isNull() && levelUp.toBool()) UpdateShow::open(content["base_info"]["inn_level"].toInt(), 1);
}

void NewHotelScene::showInfo(const Value& content) {
  roomList->update(content);
  placeRooms();
  npcList->update(content);
  down->update(content);
  top->update(content);
  showBut->update(content);
  _hotelInfo = make<InfoHotellData>(content);
  if (RTools::systemModeIsOpen(kStewardFeature)) {
    openTequan(_hotelInfo->tequan, kInnPrivilege);
    openTequan(_hotelInfo->tequan_steward, kStewardPrivilege);
  }
  showFriendGifts();
}

void NewHotelScene::cleaned(const Value& content) {
  redraw(content);
  const Value record = content["change_info"];
  holdOut(record, true);
  const auto ending = [record] { NewHotelScene::getInstance().updateChangeInfo(record, Lan::t(kLetterEndText)); };
  const int letter = content["letter"].toInt();
  GameManager::gameBox->addChild(make<ShowPic>(*this, kCleanedPicture, Lan::t(kCleanedText), [this, letter, ending] {
    if (letter != 0 && isBuilt()) return readLetter(letter, ending);
    ending();
  }));
  if (const auto room = roomList->getRoom(record["room_id"].toInt())) {
    room->setTimeType(HotelRules::kEmpty, 0);
    roomList->updateTxt();
  }
}

// ---- The change record.

// The server books what a guest, a room or the steward gives as it answers, and the scene tells it after the talk, the
// letter or the award's pop-up that comes first; a look at the balances meanwhile takes it as on its way.
void NewHotelScene::holdOut(const Value& record, bool goods) {
  if (!record.isObject()) return;
  heldOut_.append(givenBy(record, goods));
  if (goods) untold_.push_back(record);
  offerHeldOut();
}

void NewHotelScene::release(const Value& record, bool goods) {
  if (!record.isObject()) return;
  for (const DropRecord& drop : givenBy(record, goods)) {
    if (const auto found = std::find(heldOut_.begin(), heldOut_.end(), drop); found != heldOut_.end())
      heldOut_.erase(found);
  }
  offerHeldOut();
}

void NewHotelScene::offerHeldOut() {
  AwardDropPanel::offer(*this, heldOut_);
  // The heartbeat's balances hold the silver that is held out already: set to them, the screens would have it credited
  // a second time once it is told.
  const bool balance =
      std::ranges::any_of(heldOut_, [](const DropRecord& drop) { return drop.type == DropRecord::kUser; });
  if (!balance) {
    crediting_.reset();
  } else if (!crediting_) {
    crediting_.emplace();
  }
}

Ref<PAlertPanel> NewHotelScene::restBelowGuests(Ref<PAlertPanel> dialog) const {
  if (dialog && top && top->npcNum()) dialog->restBelow(*top->npcNum());
  return dialog;
}

void NewHotelScene::updateChangeInfo(Value record, std::string text, bool showAward) {
  const int silver = record["silver"].toInt();
  std::string floating;
  if (silver != 0) floating = Lan::t(kSilverText, "#ffea00", silver);
  if (const int exp = record["exp"].toInt(); exp != 0) floating += concat("<br>", Lan::t(kExpText, "#009ef8", exp));
  if (record.has("tempText")) text = record["tempText"].toString();
  // Floated with the award pop-up, the silver lay over the pop-up's names while it opened: it floats up once the pop-up
  // has gone, and is credited with its float. A pop-up with no words of its own says it above its goods, so that the
  // pop-up tells all that the service paid, and credits it as it shows, as it credits the goods: credited only as it
  // went, the balance beneath it stood short of the silver for as long as the pop-up told it.
  const bool toldAbove = showAward && text.empty() && !floating.empty() && !record["award"].empty();
  if (toldAbove) text = floating;
  const std::string message =
      floating.empty() || toldAbove ? std::string() : concat("<p align='center'>", floating, "</p>");
  // Until then the silver is held out, as the goods were while a talk or a letter came first.
  if (const auto found = std::ranges::find_if(untold_, [&](const Value& held) { return givesAlike(held, record); });
      found != untold_.end())
    untold_.erase(found);
  release(record, true);
  holdOut(record, false);
  // The pop-up may outlive the scene: the heartbeat's balances stay held until the silver is credited.
  struct Owed {
    bool pending = true;
    std::shared_ptr<Wallet::CreditHold> hold;
  };
  const auto owed =
      std::make_shared<Owed>(Owed{.hold = silver != 0 ? std::make_shared<Wallet::CreditHold>() : nullptr});
  const auto credit = [record, silver, owed] {
    if (!std::exchange(owed->pending, false)) return;
    NewHotelScene::getInstance().release(record, false);
    if (silver != 0) {
      Wallet::earn(UserDataManager::TYPE_SILVER, silver);
      SoundManager::getInstance().playTexiaoSound("hotel_silver");
    }
    owed->hold.reset();
  };
  auto floatUp = [credit, message] {
    credit();
    if (!message.empty()) RAlert::floatMsg(message);
  };
  if (!showAward) {
    // Where no pop-up is wanted, as for a friend's return gift, what the record still pays is told by its lines.
    AwardDropPanel::showAward(record["award"]);
    floatUp();
  } else if (restBelowGuests(CAwardShow::show(record["award"], {.onClose = floatUp, .txt = text}))) {
    if (toldAbove) credit();
  } else {
    floatUp();
  }
  // The floor may not be there: after a battle the talk can end before the sheets have loaded.
  if (!npcList || !isBuilt()) return;
  const Value& leaving = record["delete_npc_id"];
  if (leaving.isList()) {
    npcList->rewardDelArr(leaving.toInts());
  } else if (!leaving.isNull()) {
    npcList->rewardDel(leaving.toInt());
  }
}

// ---- Battles.

void NewHotelScene::startBattleTalk() {
  if (battleData_.isNull()) return;
  keep(make<NpcXK>(battleData_, [this](Value record, std::string text) { updateChangeInfo(record, text); }));
}

void NewHotelScene::miniPKFun(const Value& data) {
  battleData_ = data;
  holdOut(NowPKBattleScene::getInstance().awardHotel, true);
  const Value& levelUp = NowPKBattleScene::getInstance().awardHotel["levelup"];
  if (levelUp.isObject() && down) {
    down->update(Value::object({{"base_info", Value::object({{"inn_level", levelUp["level"]},
                                                             {"inn_exp", levelUp["exp"]},
                                                             {"inn_next_exp", levelUp["inn_next_exp"]}})}}));
  }
  startBattleTalk();
}

// ---- Privileges.

void NewHotelScene::openTequan(bool open, int id) {
  if (!isBuilt()) return;
  if (id == kInnPrivilege) {
    if (_hotelInfo) _hotelInfo->tequan = open;
    return updateTequanIcon(innIcon_, id, open, kInnIconFromRight);
  }
  if (id != kStewardPrivilege || !_hotelInfo) return;
  _hotelInfo->tequan_steward = open;
  showBut->setStewardStatus(_hotelInfo->steward_status);
  updateTequanIcon(stewardIcon_, id, open, kStewardIconFromRight);
}

void NewHotelScene::updateTequanIcon(Ref<TequanIcon>& icon, int id, bool open, double fromRight) {
  if (!icon) {
    icon = make<TequanIcon>(id, !open);
    icon->setScale(kIconScale);
  }
  // On a narrow stage the places from the right edge fall onto the title plate: the icons then move right of it,
  // keeping their order and spacing.
  const double clearOfTitle = (top ? top->titleRight() : 0) + kIconGap + (kStewardIconFromRight - fromRight);
  icon->setPosition(std::max(StageArea::shown().width - fromRight, clearOfTitle), kIconY);
  if (!view_->contains(icon)) view_->addChild(icon);
  icon->update(id, !open);
}

bool NewHotelScene::stewardTakesTap() {
  if (!isTrusteeship) return false;
  emit(OPEN_UNDERWAY);
  return true;
}

// ---- Images.

Ref<CBigImages> NewHotelScene::getKey(const std::string& key) const {
  return sheets_ ? sheets_->getBigImages(concat(kSheetFolder, key)) : nullptr;
}

Ref<BitmapData> NewHotelScene::getD(const std::string& name) const {
  return sheets_ ? sheets_->getBitmapData(name) : nullptr;
}

Ref<Bitmap> NewHotelScene::getB(const std::string& name, double x, double y) const {
  return sheets_ ? sheets_->getBitmap(name, x, y) : make<Bitmap>();
}

std::string NewHotelScene::getURL(const std::string& stem) { return concat(kSheetFolder, stem, ".swf"); }

// ---- Closing.

void NewHotelScene::dispose() {
  SoundManager::getInstance().clearTexiaoList({"move_dice"});
  if (showBut) showBut->disposeSteward();
  swipe_ = nullptr;
  if (const auto open = shop.lock()) open->dispose();
  shop = nullptr;
  battleData_ = Value();
  backgroundId_ = -1;
  // What the scene held out goes with it; what is left untold is told below, each telling holding the heartbeat's
  // balances until it has credited.
  heldOut_.clear();
  crediting_.reset();
  BasicScene::dispose();
  view_ = nullptr;
  roomList = nullptr;
  npcList = nullptr;
  top = nullptr;
  down = nullptr;
  showBut = nullptr;
  if (letters_) letters_->dispose();
  letters_ = nullptr;
  sheets_ = nullptr;
  GpuStageStart::stop();
  SoundManager::getInstance().setDefaultBackSound();
  infoJump = nullptr;
  // Left while a notice, a letter or a talk still stood before what the server has booked: the player is told it now,
  // as an answer that comes once the inn has gone is told. A fight's award, which the guest's closing talk would have
  // handed over, too: the talk goes with the inn, and the award left pending would be told by no one, or by the next
  // fight's talk in place of its own. The battle's way into the inn holds none of it yet.
  Value& afterTheFight = NowPKBattleScene::getInstance().awardHotel;
  for (const Value& record : std::exchange(untold_, {})) {
    if (afterTheFight.isObject() && givesAlike(record, afterTheFight)) afterTheFight = Value();
    updateChangeInfo(record);
  }
}

void NewHotelScene::clickBack(const Ref<DisplayObject>& cell) {
  if (showBut && showBut->hotelStewarButton) showBut->hotelStewarButton->clickBack(cell);
}

void NewHotelScene::settleShop(const std::string& command, const Value& content) {
  const auto open = shop.lock();
  if (command == kShop) {
    if (open) return open->update(content);
    if (isBuilt()) Shop::open(content);
    return;
  }
  if (open) open->update(content);
  if (command == kBuyItem) {
    restBelowGuests(CAwardShow::show(content["award"]));
    return Wallet::pay(UserDataManager::TYPE_SILVER, content["cost_silver"]);
  }
  if (command == kShopRefresh) {
    Wallet::pay(UserDataManager::TYPE_GOLD, content["need_gold"]);
    RAlert::floatMsg(Lan::t(kShopRefreshedText));
  }
}

void NewHotelScene::readLetter(int letter, Action ending) {
  if (letters_) letters_->dispose();
  letters_ = make<HotelLetters>(letter, std::move(ending));
}

void NewHotelScene::showFriendGifts() {
  if (!_hotelInfo || _hotelInfo->friend_.isNull()) return;
  const auto list = make<NFriendItemList>();
  list->updataData(_hotelInfo->friend_.toList());
  // The list tells the player what his friends left him, as an award's pop-up does.
  Value gifts = Value::list();
  for (const Value& gift : _hotelInfo->friend_) gifts.push(gift["info"]);
  AwardDropPanel::announced(DropList(gifts));
  _hotelInfo->friend_ = Value::null();
  const auto dialog = PAlertPanel::showUIPanel(list, kGiftsWidth, kGiftsHeight, {.ok = true, .open = false});
  dialog->setTitle(getB("friendGive_title"));
  dialog->setBtnOKURL({}, {0, kGiftsOkLower});
  dialog->autoShow();
}
