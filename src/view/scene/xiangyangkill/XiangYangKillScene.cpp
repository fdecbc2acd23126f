/*
 * Shows the defence from a copy of the server's state. The entry answer is kept in state_; the
 * first one brings up the sheet, the GPU scene and the view in turn, and refresh then carries
 * state_ into the widgets. Later news comes through callBack for service replies and through push
 * for server messages, and both do nothing while there is no view. A touched enemy arrives at
 * touchNpc, which checks the tokens before fight sends the request. Since the scene is one shared
 * instance, dispose has to clear its references and flags for the next showing.
 */
#include "view/scene/xiangyangkill/XiangYangKillScene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "model/drop/PGetDropArray.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/chat/MainChatBox.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/scene/battle/quick/MiniPK.h"
#include "view/scene/xiangyangkill/ActivityTimeShow.h"
#include "view/scene/xiangyangkill/AwardShow.h"
#include "view/scene/xiangyangkill/BuffShow.h"
#include "view/scene/xiangyangkill/CardShow.h"
#include "view/scene/xiangyangkill/CounterShow.h"
#include "view/scene/xiangyangkill/ProgressShow.h"
#include "view/scene/xiangyangkill/XiangyangBossComing.h"
#include "view/scene/xiangyangkill/gpu/XiangyangKillScene3D.h"

using namespace xiangyangkill;

namespace {

constexpr char kSheet[] = "assets/images/ui/xiangyangkill/kill";
constexpr char kHelp[] = "assets/images/ui/xiangyangkill/killhelp.png";
constexpr char kMusic[] = "xiangyangkill";
constexpr int kHelpWidth = 800, kHelpHeight = 530, kHelpDown = 65;
constexpr double kTitleY = 6;
constexpr Point kTokensAt{30, 20};
constexpr double kMeritGap = 40;
constexpr double kWaveBelowTitle = 6;
constexpr double kCloseFromRight = 100;
constexpr double kHelpFromRight = 180;
constexpr Point kSpoilsFromBottomRight{-150, -200};
constexpr Point kClockFromBottomRight{-330, -56};
constexpr double kCardsFromBottom = 110;
constexpr double kHintAboveCards = 56;
constexpr Point kBuffFromTopRight{-90, 110};
constexpr Duration kSpoilFlight = 1.5s;
constexpr Point kSpoilBend{200, -200};
constexpr double kSpoilEndAlpha = 0.2;
constexpr int kSpoilIconClass = 5;

constexpr int kTextCardUsed = 44001;
constexpr int kTextOver = 44004;
constexpr int kTextUseTokenItem = 44005;
constexpr int kTextNoToken = 44006;

// The push's fields, which come as the push content's own "content".
const Value& pushContent(const Value& message) {
  // The fields may lie one level deeper; without an inner object the outer content is used. The
  // result refers into the message, so it must not outlive it.
  const Value& content = message["content"];
  return content["content"].isObject() ? content["content"] : content;
}

}  // namespace

XiangYangKillScene::XiangYangKillScene() = default;

XiangYangKillScene::~XiangYangKillScene() = default;

void XiangYangKillScene::onShow(const Value& data) {
  // Kept for leave, which goes back to the place the player jumped from.
  jump_ = InfoSystemJump::fromData(data);
  ended_ = false;
  // Without an answer the scene has nothing to show and no way out: leave as its close button does.
  PHPServer::getInstance().sendData(SERVICE_IN, {playerId()},
                                    {.success = guard([this](const Value& content) { answer(content); }),
                                     .noticeError = guard([this] { leave(); }),
                                     .systemError = guard([this] { leave(); })});
}

void XiangYangKillScene::answer(const Value& content) {
  state_ = content;
  // State 0 means there is no defence to show: the player gets a message, and its OK leaves the
  // scene.
  if (content["state"].toInt() == 0) {
    RAlert::show(Lan::t(kTextOver), {.onOk = guard([this] { leave(); })});
    return;
  }
  // With the view up, new values are enough and nothing is built twice.
  if (view_) return refresh();
  // While pictures or the GPU scene are still on their way, storing the state is enough, because
  // build ends with a refresh from it.
  if (loading_) return;
  loading_ = true;
  // The steps are chained: the GPU scene starts from the sheet's callback and build from the GPU
  // scene's, so build can use both.
  sheet_ = CBigImages::open(*this, kSheet,
                            [this] { GpuStageStart::start<XiangyangKillScene3D>(guard([this] { build(); })); });
}

void XiangYangKillScene::build() {
  loading_ = false;
  initBg();
  gpu_ = GpuStageStart::getChild<XiangyangKillScene3D>();
  // Takes the game's offsets back out, since the positions below are worked out from the whole
  // shown area.
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  const Size shown = StageArea::shown();
  const auto title = view_->addPicture({}, sheet_, "守卫襄阳标题");
  // Rounded down to a whole pixel: a title 400 wide on an area 1001 wide goes to 300, not 300.5.
  title->setPosition(std::floor((shown.width - title->width()) / 2), kTitleY);
  tokens_ = view_->addAt<TokenShow>(kTokensAt, sheet_);
  merit_ = view_->add<ExploitShow>(sheet_);
  // The spoils are read when the button is tapped, so the window also has those pushed since the
  // scene was built.
  spoils_ = view_->addAt<PBmpButton>(StageArea::bottomRight() + kSpoilsFromBottomRight, sheet_, "战利品", [this] {
    const auto window = make<AwardShow>(sheet_);
    window->update(state_["boss_award"]);
    window->show();
  });
  clock_ = view_->addAt<ActivityTimeShow>(StageArea::bottomRight() + kClockFromBottomRight, sheet_);
  // The x of 0 is only a start: refresh centres the wave once its digits have given it its width.
  wave_ = view_->addAt<ProgressShow>({0, title->y() + title->height() + kWaveBelowTitle}, sheet_);
  // The help rests below the defence's name and the wave beneath it, its ribbon over neither.
  PAlertObject::keepTitlesClearOf(*title);
  PAlertObject::keepTitlesClearOf(*wave_);
  view_->addAt<PSwfLoaderButton>(
      {shown.width - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up.swf", "assets/images/button/btn_close2_up.swf"},
      [this] { leave(); });
  view_->addAt<PSwfLoaderButton>(
      {shown.width - kHelpFromRight, 0},
      StatePaths{"assets/images/button/btn_help_up.swf", "assets/images/button/btn_help_down.swf"},
      [this] { showHelp(); });
  cards_ = view_->add<CardShow>();
  const double cardsY = shown.height - kCardsFromBottom;
  cards_->setPosition(std::floor((shown.width - cards_->width()) / 2), cardsY);
  const auto hint = view_->addPicture({}, sheet_, "点击进入战斗2");
  hint->setPosition(std::floor((shown.width - hint->width()) / 2), cardsY - kHintAboveCards);
  buff_ = view_->addAt<BuffShow>(StageArea::fromTopRight(kBuffFromTopRight), sheet_);
  MainChatBox::getInstance().setShown(true);
  refresh();
  // Listening starts after the first refresh, when the widgets that a push changes exist and hold
  // their first values.
  NetSocket::onCommand(*this, kPush, [this](const Value& message) { push(message); });
}

void XiangYangKillScene::refresh() {
  SoundManager::getInstance().playBackSound(kMusic);
  buff_->update(state_["buff"].toNumber());
  clock_->update(state_["left_time"].toInt());
  merit_->update(state_["my_gongxun"].toInt());
  tokens_->update(lingpai());
  // Must follow the tokens' update, which can change their width. Tokens at 30 and 120 wide put
  // the merit at 190.
  merit_->setPosition(tokens_->x() + tokens_->width() + kMeritGap, tokens_->y());
  wave_->update(state_["now_round"].toInt());
  wave_->setX(std::floor((StageArea::shown().width - wave_->width()) / 2));
  cards_->update(state_);
  if (gpu_) gpu_->update(state_);
  bossComing(state_["wait_time"].toInt());
}

// Gives null while no sheet is held, so a caller has to test the result.
Ref<Bitmap> XiangYangKillScene::getB(const std::string& name, double x, double y) const {
  return sheet_ ? sheet_->getBitmap(name, x, y) : nullptr;
}

void XiangYangKillScene::callBack(const std::string& command, const Value& content) {
  if (!view_) return;
  // The reply to the request that fight hands to MiniPK: the merit, the cards and the clock are
  // brought up to date.
  if (command == SERVICE_INFO) {
    merit_->update(content["my_gongxun"].toInt());
    cards_->update(content);
    clock_->update(content["left_time"].toInt());
  } else if (command == CardShow::SERVICE_USE_CARD) {
    const double bonus = content["buff"].toNumber();
    RAlert::floatMsg(Lan::t(kTextCardUsed, BuffShow::percent(bonus)));
    // The order in the reply counts from 1 and the index passed on from 0: order 3 becomes 2.
    cards_->reduce(content["matter_order"].toInt() - 1);
    buff_->update(bonus);
    state_.set("buff", bonus);
  }
}

// Tokens go first and are spent without a question. With none left, a token item is used only
// after the player agrees: 0 tokens and 2 items ask with the number 2. With neither, a message is
// all that happens. Once the defence has ended, touches are ignored.
void XiangYangKillScene::touchNpc(int npcTaskId) {
  if (!view_ || ended_) return;
  if (lingpai() > 0) return fight(npcTaskId);
  if (lingpaiMatter() <= 0) return RAlert::floatMsg(Lan::t(kTextNoToken));
  RAlert::show(Lan::t(kTextUseTokenItem, lingpaiMatter()),
               {.onOk = guard([this, npcTaskId] { fight(npcTaskId); }), .cancel = true, .key = kTokenItemKey});
}

void XiangYangKillScene::fight(int npcTaskId) {
  RCircleLoading::send(SERVICE_FIGHT, {playerId(), npcTaskId},
                       {.success = guard([this](const Value& content) {
                          // Counted off only when the server has accepted the fight, so a refused
                          // one costs nothing on screen.
                          expenditureLingpai();
                          MiniPK::getInstance().show(
                              Value::object({{"pkID", content["pk_id"]}, {"type", "xiangyangkill"}}),
                              [] { PHPServer::getInstance().sendData(SERVICE_INFO, {playerId()}); },
                              {.isData = true, .isShowAward = true, .isPktype = MiniPK::kXiangyang});
                        })});
}

// Takes one unit for one fight: 2 tokens become 1 and the items stay; 0 tokens and 3 items leave 2
// items. With both at 0 nothing changes, so neither count drops below 0. The display is renewed in
// each case, if there is one.
void XiangYangKillScene::expenditureLingpai() {
  if (lingpai() > 0) {
    state_.set("lingpai", lingpai() - 1);
  } else if (lingpaiMatter() > 0) {
    state_.set("lingpai_matter", lingpaiMatter() - 1);
  }
  if (tokens_) tokens_->update(lingpai());
}

void XiangYangKillScene::push(const Value& message) {
  if (!view_) return;
  const Value& content = pushContent(message);
  // The end outranks the rest of the message, which is then not applied.
  if (content["is_finish"].toInt() == 1) return timeOver();
  // A push without a wave leaves the shown one as it is.
  if (content.has("now_round")) {
    state_.set("now_round", content["now_round"]);
    wave_->update(content["now_round"].toInt());
    // Centred again because the width may have changed, as when wave 9 becomes 10 and gains a
    // digit.
    wave_->setX(std::floor((StageArea::shown().width - wave_->width()) / 2));
  }
  if (gpu_) gpu_->update(content);
  const Value& pushed = content["boss_award"];
  // Has to come before the stored list is replaced: afterwards both lists would be equally long
  // and no spoil would count as new.
  if (spoilIsNew(state_["boss_award"], pushed)) flySpoil(pushed);
  state_.set("boss_award", pushed.isList() ? pushed : Value::list());
  bossComing(content["wait_time"].toInt());
}

// Compares lengths, not entries: 2 stored against 3 pushed is new, 3 against 3 is not. An empty
// push is never new, even when nothing is stored.
bool XiangYangKillScene::spoilIsNew(const Value& stored, const Value& pushed) {
  return (!stored.isList() || stored.size() < pushed.size()) && !pushed.empty();
}

void XiangYangKillScene::flySpoil(const Value& spoils) {
  // The last entry is the one flown. The caller has checked through spoilIsNew that the list is
  // not empty, so the index is valid.
  const DropList drops = PGetDropArray::getDropArray(spoils[spoils.size() - 1].toInt());
  if (drops.empty() || drops.front().type != DropRecord::kMatter || !spoils_) return;
  const auto icon = GameManager::gameBox->add<ItemMatterIDBox>(drops.front().id, 0, 0, kSpoilIconClass);
  // Keeps the flying icon from taking touches meant for the controls beneath it.
  icon->setMouseEnabled(false);
  // Half the icon's size is taken off so that its middle, not its corner, starts at the middle of
  // the stage.
  const Point start = StageArea::middle() - Point(icon->width() / 2, icon->height() / 2);
  icon->setPosition(start);
  // The button sits in the view and the icon in the game box, so the target is converted to the
  // game box's coordinates.
  const Point end = GameManager::gameBox->globalToLocal(spoils_->localToGlobal());
  // The icon belongs to the game box, so it flies on even if the scene closes meanwhile.
  icon->tween(icon, kSpoilFlight, {.x = end.x, .y = end.y, .alpha = kSpoilEndAlpha},
              {.ease = Ease::ExpoIn, .controls = {start + kSpoilBend}, .onComplete = [icon] { icon->discard(); }});
}

void XiangYangKillScene::bossComing(int seconds) {
  // No wait leaves everything as it is, a countdown already running included.
  if (seconds <= 0) return;
  if (!bossCover_) {
    // Made once and reused; when its countdown ends, the enemies hidden below are shown again.
    bossCover_ = view_->add<XiangyangBossComing>(guard([this] {
      if (gpu_) gpu_->setNpcBoxVisible(true);
    }));
  }
  // Adding it again at each start brings it in front of children added to the view since.
  view_->addChild(bossCover_);
  bossCover_->show(seconds);
  if (gpu_) gpu_->setNpcBoxVisible(false);
}

void XiangYangKillScene::timeOver() {
  // The end can be reported more than once, but the message is shown only once. The same flag
  // stops touchNpc from starting more fights.
  if (ended_) return;
  ended_ = true;
  MiniPK& quick = MiniPK::getInstance();
  // A fight still being shown is closed first, so that it does not stay up with the message.
  if (quick.parent()) quick.close();
  RAlert::show(Lan::t(kTextOver), {.onOk = guard([this] { leave(); })});
}

void XiangYangKillScene::showHelp() { make<HelpAlert>(kHelp, kHelpWidth, kHelpHeight, 0, kHelpDown); }

// Without a place to go back to, the main screen is opened first and then an alliance screen,
// chosen by whether the player has an alliance.
void XiangYangKillScene::leave() {
  if (const auto back = jump_ ? jump_->from : nullptr) return SystemJumpManager::jump(back);
  Screens::open(GameManager::MAIN);
  Screens::open(UserDataManager::getInstance().alliance > 0 ? GameManager::ALLIANCE_INFO_UI : GameManager::ALLIANCEUI);
}

void XiangYangKillScene::dispose() {
  // Read before sheet_ is cleared. A scene that never opened its sheet has started neither the GPU
  // scene nor the music, so it must leave both alone.
  const bool built = static_cast<bool>(sheet_);
  BasicScene::dispose();
  if (built) {
    GpuStageStart::stop();
    SoundManager::getInstance().setDefaultBackSound();
  }
  state_ = Value();
  jump_ = nullptr;
  sheet_ = nullptr;
  view_ = nullptr;
  gpu_ = nullptr;
  tokens_ = nullptr;
  merit_ = nullptr;
  wave_ = nullptr;
  clock_ = nullptr;
  cards_ = nullptr;
  buff_ = nullptr;
  bossCover_ = nullptr;
  spoils_ = nullptr;
  // If this stayed true, the next entry answer would take a load to be under way and never build
  // the view.
  loading_ = false;
  ended_ = false;
}
