#include "view/scene/feeder/FeederMapScene.h"

#include <utility>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/RBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/PMovieClip.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/bars/tools/BottomButtonList.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/battle/quick/MiniPK.h"
#include "view/scene/feeder/AlertFailResult.h"
#include "view/scene/feeder/AlertWinResult.h"
#include "view/scene/feeder/BoardRules.h"
#include "view/scene/feeder/Dice.h"
#include "view/scene/feeder/Map.h"
#include "view/scene/feeder/MapItem.h"
#include "view/scene/feeder/Player.h"
#include "view/scene/feeder/RandomShow.h"
#include "view/scene/feeder/SelectPoint.h"
#include "view/scene/feeder/UserInfo.h"

using namespace feeder;

namespace {

constexpr char kSheet[] = "assets/images/ui/branch/1";
constexpr char kHelpMask[] = "103204_2";
constexpr int kPointDie = 103205;
// On the die's plate, at its right edge: our plate is narrower, and further out the arrow ended beside it.
constexpr Point kDieArrow{88, 60};
constexpr int kIntroPoint = 103212, kExplainPoint = 103204;
constexpr Duration kPickerWatch = 250ms;
constexpr Point kCloseArrowTip{8, 38};
constexpr uint32_t kBusyText = 3006;
constexpr uint32_t kGiveUpText = 3008;
constexpr Duration kPause = 500ms;
constexpr Point kStatusAt{10, 10};
constexpr double kDieFromBottom = 138;
constexpr double kBandFromBottom = 100;
const std::vector<std::string> kSounds{"move_dice", "pk_run"};

}  // namespace

FeederMapScene::FeederMapScene() = default;

FeederMapScene::~FeederMapScene() = default;

void FeederMapScene::onShow(const Value& data) {
  UserDataManager& player = UserDataManager::getInstance();
  player.infoTips.zhixian_num = 0;
  player.emit(UserDataManager::EVENT_UPDATE_TIPS);
  data_ = data;
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
  SoundManager::getInstance().addTexiaoList(kSounds);
}

void FeederMapScene::showComplete() {
  GuideManager::getInstance().registerTargets(*this, {{nullptr, kGuide, kIntroPoint, {}, GuideDirection::Up},
                                                      {nullptr, kGuide, kExplainPoint, {}, GuideDirection::Up}});
}

Ref<BitmapData> FeederMapScene::getD(const std::string& name) const {
  return sheet_ ? sheet_->getBitmapData(name) : nullptr;
}

Ref<Bitmap> FeederMapScene::getB(const std::string& name, double x, double y) const {
  return sheet_ ? sheet_->getBitmap(name, x, y) : make<Bitmap>();
}

Ref<RSprite> FeederMapScene::getS(const std::string& name) const {
  const auto holder = make<RSprite>(true);
  holder->addChild(getB(name));
  return holder;
}

void FeederMapScene::build() {
  SoundManager::getInstance().playBackSound("feeder");
  queue_.clear();
  token_ = make<Player>(UserDataManager::getInstance().iconID);
  token_->setScale(0.5);
  view_ = add<Map>(token_);
  const Size shown = StageArea::shown();
  hud_ = addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  status_ = hud_->addAt<UserInfo>(kStatusAt);
  hud_->add<PSwfBitmap>("assets/images/img/scene_mask_bottom", 0, shown.height - kBandFromBottom, [](PSwfBitmap& band) {
    if (band.width() < StageArea::shown().width) band.setWidth(StageArea::shown().width);
  });
  dice_ = hud_->addAt<Dice>({10, shown.height - kDieFromBottom});
  dice_->on(Mouse::kClick, [this] { throwDie(); });
  for (const Ref<Object>& source : std::vector<Ref<Object>>{token_, view_, dice_}) {
    listen(source, EVENT_NEXT, [this] { next(); });
  }
  buildButtons(shown.width);

  if (!data_.isNull()) {
    setBoard(data_, true);
  } else {
    PHPServer::getInstance().sendData(
        SERVICE_LOAD, {playerId()},
        {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
  }
  // The tap reaches the row once its button has opened the feature, whose answers are still to come.
  listen(hud_->addAt<BottomButtonList>(StageArea::bottomRight(), std::vector{1, 1, 1, 1, 1, 1}), Mouse::kClick,
         [this] { tellAwardsLeftUnplayed(false); });
  GuideManager::getInstance().registerTargets(*this, {{dice_, kGuide, kPointDie, kDieArrow, GuideDirection::Left}});
}

void FeederMapScene::buildButtons(double right) {
  const auto button = [this](const std::string& up, const std::string& down, double x, Action action) {
    return hud_->add<RBmpButton>(getD(up), getD(down), nullptr, x, 0, std::move(action));
  };
  const auto close =
      button("else/btn_close1_up", "else/btn_close2_up", right - 100, [] { Screens::open(GameManager::MAIN); });
  GuideManager::getInstance().registerWayBack(close, kCloseArrowTip, kGuide);
  button("else/btn_stop_up", "else/btn_stop_over", right - 200, [this] { giveUp(); });
  const auto help = button("else/btn_help_up", "else/btn_help_down", right - 300,
                           [] { make<HelpAlert>("assets/images/ui/feeder/help", 800, 408, 25, 10); });
  GuideMaskTxtData::getInstance().regist(help, kHelpMask);
}

// ---- The board state.

void FeederMapScene::callBack(const std::string& command, const Value& content) {
  if (!view_) return;
  if (command == SERVICE_LOAD) return setBoard(content, false);
  if (command != SERVICE_THROW) return;
  const Value& events = content["event"];
  // A reply without the die's face would leave the die spinning and refuse every later throw.
  if (std::none_of(events.begin(), events.end(), [](const Value& event) { return event["type"].toInt() == 8; })) {
    queue_.push_back(Value::object({{"type", 8}, {"param", 1}}));
  }
  for (const Value& event : events) queue_.push_back(event);
  creditHold_.emplace();
  walkGuided();
  next();
}

void FeederMapScene::setBoard(const Value& content, bool pickerAllowed) {
  data_ = content;
  view_->setMapID(content["id"].toInt());
  view_->setUser(content["user"]);
  status_->setData(content["user"]);
  if (status_->hp() == 0) return showFail();
  if (pickerAllowed && content["pass_boss"].isObject()) openPicker(content["pass_boss"]);
}

// The tutorial's first look at the board, its clip and its explanation of the hearts and the help, would lie over the
// picker: the picker waits until they are put away.
void FeederMapScene::openPicker(const Value& starts) {
  if (const int point = GuideManager::getInstance().curPointID(); point == kIntroPoint || point == kExplainPoint) {
    pickerWait_ = after(kPickerWatch, [this, starts] { openPicker(starts); });
    return;
  }
  // The picker slides down over the die, and would lie over the arrow that bids to throw it before there is a
  // start to throw from: the arrow shows once the start is chosen.
  if (GuideManager::getInstance().curPointID() == kPointDie) {
    pickerHidesArrow_ = true;
    GuideManager::getInstance().hide(true);
  }
  SelectPoint::open(starts, guard([this](int cell) { chooseStart(cell); }), view_);
}

void FeederMapScene::chooseStart(int cell) {
  if (std::exchange(pickerHidesArrow_, false)) GuideManager::getInstance().hide(false);
  PHPServer::getInstance().sendData(
      SERVICE_SELECT, {playerId(), cell},
      {.success = [] {},
       .error = guard([this](const std::string&, int, const std::string& message) { startRefused(message); })});
  view_->setUser(Value::object({{"pos", cell}}));
  if (const auto item = view_->getIndex(cell)) item->setIcon(false);
}

// A refused start point leaves the token where the server keeps it, with the icons it keeps hidden.
void FeederMapScene::startRefused(const std::string& message) {
  dice_->stop(1);
  if (!message.empty()) RAlert::floatMsg(message);
  view_->showIconsExcept(data_["user"]["history"]);
  view_->setUser(data_["user"]);
}

// ---- Throwing and playing.

void FeederMapScene::throwDie() {
  if (!queue_.empty() || !dice_->isClick()) return RAlert::floatMsg(Lan::t(kBusyText));
  dice_->play();
  PHPServer::getInstance().sendData(
      SERVICE_THROW, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); }),
       .error = guard([this] { dice_->stop(1); })});
}

void FeederMapScene::nextLater() {
  later_ = after(kPause, [this] { next(); });
}

// While the tutorial's throw plays out, its arrow rests unseen on the die, which takes no throw then; the throw is done
// once its walk has been played out and its awards shown, since the next step leads off the board, which would drop
// what is still to show.
void FeederMapScene::walkGuided() {
  GuideManager& guide = GuideManager::getInstance();
  if (guide.curPointID() != kPointDie) return;
  guidedWalk_ = true;
  guide.hide(true);
}

void FeederMapScene::walkEnded() {
  if (!std::exchange(guidedWalk_, false)) return;
  GuideManager& guide = GuideManager::getInstance();
  guide.hide(false);
  guide.done({kPointDie});
}

void FeederMapScene::next() {
  if (queue_.empty()) {
    creditHold_.reset();
    walkEnded();
    if (status_->hp() <= 0) showFail();
    return;
  }
  Value event = queue_.front();
  queue_.pop_front();
  play(std::move(event));
}

void FeederMapScene::play(Value event) {
  const Value& param = event["param"];
  switch (event["type"].toInt()) {
    case 8: return dice_->stop(param.toInt());
    case 1: return view_->gotoMove(param["to"].toInt());
    case 2: {
      const DropList awards(param);
      if (awards.empty()) return nextLater();
      CAwardShow::show(awards, {.onClose = guard([this] { nextLater(); })});
      return;
    }
    case 3: return fight(param);
    case 5: event.set("num", status_->setAttr(param)); [[fallthrough]];
    case 4:
    case 6:
    case 10: RandomShow::open(event, guard([this] { nextLater(); })); return;
    case 7:
      if (const auto item = view_->getIndex(param.toInt())) item->setIcon(false);
      later_ = after(0ms, [this] { next(); });
      return;
    case 9: return win(param);
    default: return nextLater();
  }
}

void FeederMapScene::fight(const Value& param) {
  walkEnded();
  fight_ = {param["pk_id"].toInt(), param["boss"].toInt() == 1, param["pos"].toInt()};
  cover_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  const Size shown = StageArea::shown();
  cover_->graphics().fillRect({0, 0, shown.width, shown.height}, 0, 0);
  const std::string movie =
      fight_.boss ? "assets/images/swf/texiao/feeder_boss" : "assets/images/swf/texiao/feeder_kill";
  const auto opening = cover_->add<PMovieClip>(movie, 0, 0, 1, guard([this] {
                                                 MiniPK::getInstance().show(
                                                     Value::object({{"pkID", fight_.reportId}, {"type", "feederMap"}}),
                                                     guard([this](const Value& battle) { fought(battle); }));
                                                 if (cover_) cover_->discard();
                                                 cover_ = nullptr;
                                               }),
                                               true);
  listen(opening, Events::kComplete, [opening, shown] {
    opening->setPosition(std::floor((shown.width - opening->width()) / 2),
                         std::floor((shown.height - opening->height()) / 2));
  });
}

// A boss that was not beaten stays on the board.
void FeederMapScene::fought(const Value& battle) {
  if (battle.has("zhixian") && battle["zhixian"].isObject()) status_->setData(battle["zhixian"]);
  if (battle["isWin"].toBool() || !fight_.boss) {
    if (const auto item = view_->getIndex(fight_.cell)) item->setIcon(false);
  }
  nextLater();
}

void FeederMapScene::win(const Value& awards) {
  const int lives = status_->hp();
  const DropList drops(awards);
  AlertWinResult::open(Value::object({{"id", data_["id"]}, {"hp", 3 - lives}, {"star", lives}}), [drops] {
    if (drops.empty()) return Screens::open(GameManager::FEEDER);
    CAwardShow::show(drops, {.onClose = [] { Screens::open(GameManager::FEEDER); },
                             .titleBitmap = FeederMapScene::getInstance().getB("images/title")});
  });
}

void FeederMapScene::showFail() {
  AlertFailResult::open(Value(), [] { Screens::open(GameManager::FEEDER); });
}

// The board is ended before the quest board opens, so that its first request finds it ended.
void FeederMapScene::giveUp() {
  RAlert::forceShow(Lan::t(kGiveUpText, "#ff0000"), {.onOk =
                                                         [] {
                                                           PHPServer::getInstance().sendData(SERVICE_END, {playerId()},
                                                                                             {.success = [] {}});
                                                           Screens::open(GameManager::FEEDER);
                                                         },
                                                     .cancel = true});
}

// The server has given a throw's awards by the time it answers: a board left before its events have played (the
// close button or a tool-bar button during the walk, a full replay) still tells the awards, the chance pouches' and
// the win's that were yet to show, in one pop-up over whatever opens next, rather than leaving silver on the account
// that no screen spoke of. A feature that the tool bar opens over the board takes the awards of the walk beneath it
// as well: its own answers bring balances that hold them already, which a pop-up after them would credit again. The
// walk and the win play on under it.
void FeederMapScene::tellAwardsLeftUnplayed(bool leaving) {
  DropList awards;
  std::erase_if(queue_, [&](const Value& event) {
    const Value& param = event["param"];
    switch (event["type"].toInt()) {
      case 2: awards.append(DropList(param)); return true;
      case 4:  // The pouch's first record is what it holds.
        if (!param.empty()) awards.append(DropList{DropRecord(*param.begin())});
        return true;
      case 9:
        if (leaving) awards.append(DropList(param));
        return leaving;
      default: return leaving;
    }
  });
  if (!awards.empty()) CAwardShow::show(awards);
  if (queue_.empty()) creditHold_.reset();
}

void FeederMapScene::dispose() {
  SoundManager::getInstance().clearTexiaoList(kSounds);
  GuideMaskTxtData::getInstance().clearKey(kHelpMask);
  const bool arrowHidden = std::exchange(guidedWalk_, false);
  if (std::exchange(pickerHidesArrow_, false) || arrowHidden) GuideManager::getInstance().hide(false);
  GuideManager::getInstance().clear({kExplainPoint, kPointDie, kIntroPoint});
  later_.cancel();
  pickerWait_.cancel();
  if (cover_) cover_->discard();
  tellAwardsLeftUnplayed(true);
  BasicScene::dispose();
  sheet_ = nullptr;
  data_ = nullptr;
  queue_.clear();
  token_ = nullptr;
  view_ = nullptr;
  status_ = nullptr;
  dice_ = nullptr;
  hud_ = nullptr;
  cover_ = nullptr;
  SoundManager::getInstance().setDefaultBackSound();
}
