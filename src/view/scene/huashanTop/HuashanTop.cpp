/*
 * Runs the ladder scene from loading to challenge. Two picture sheets load in turn, then the
 * panels are built and the 3D stage is started, and the login request goes out once that stage is
 * ready. Login answers spread through huashanSubject to the panels and the cliff. Tapping a figure
 * leads through pkNpc() to requests for the line-ups, which callBack() collects until a preview
 * can be shown. dispose() returns the fields to their starting state.
 */
#include "view/scene/huashanTop/HuashanTop.h"

#include "core/FeatureKeys.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "gpu/GpuStageStart.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/rtools/Power.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/scene/huashanTop/BotPanel.h"
#include "view/scene/huashanTop/CliffSprite.h"
#include "view/scene/huashanTop/HuashanTop3D.h"
#include "view/scene/huashanTop/LfPanel.h"
#include "view/scene/huashanTop/NewBotPanel.h"
#include "view/scene/huashanTop/PkGroupAlert.h"

namespace {

constexpr int kOwnFigureText = 36009, kFirstPlaceText = 36008;
constexpr int kHighestRankForFirst = 7;
constexpr Point kCloseArrowTip{8, 38};

}  // namespace

void HuashanTop::onShow(const Value& showData) {
  jump_ = InfoSystemJump::fromData(showData);
  shown_ = true;
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  // The second sheet is opened from the first one's callback, so build() runs with both present.
  // The panels read bigImages while they are constructed.
  bigImages = CBigImages::open(*this, "assets/images/ui/huashanTop/1", [this] {
    cliffBigImage = CTextureAtlas::open(*this, "assets/images/ui/huashanTop/2", [this] { build(); });
  });
}

void HuashanTop::build() {
  const Size shown = StageArea::shown();
  // The shade darkens the cliff, not the panels and buttons laid over it.
  initBg({}, {.top = false, .bottom = true, .layer = view_.get()});
  botRight_ = view_->add<NewBotPanel>();
  botRight_->setPosition(shown.width - botRight_->width() - 20, shown.height - botRight_->height() - 10);
  _lfPanel = view_->add<LfPanel>();
  _lfPanel->setPosition(10, (shown.height - _lfPanel->height()) / 2);
  botPanel_ = view_->add<BotPanel>();
  // Only the top 80 shows at rest: on a shown height of 640 the strip stands at y 560.
  botPanel_->setPosition(10, shown.height - BotPanel::kRest);
  view_->addChild(bigImages->getBitmap("main/title"), {10, 6});
  const auto close =
      view_->addAt<PSwfLoaderButton>({shown.width - 100, 10}, CommonButtons::named("btn_close"), [this] { goBack(); });
  // Where the tutorial's next step lies in the city, or waits there for a level, the close is the way back to it.
  GuideManager::getInstance().registerWayBack(close, kCloseArrowTip, kGuide);
  view_->addAt<PSwfLoaderButton>({shown.width - 180, 10}, CommonButtons::named("btn_help2"),
                                 [] { make<HelpAlert>("assets/images/ui/huashanTop/help.png", 800, 500, -15); });
  // Attached before the first request, so that the first answer reaches them. The subject holds
  // bare pointers, which is why dispose() clears it.
  huashanSubject.add(*botPanel_);
  huashanSubject.add(*_lfPanel);
  huashanSubject.add(*botRight_);
  on(kTimeOut, [this] { reload(); });
  GpuStageStart::start<HuashanTop3D>(guard([this] { gpuReady(); }));
}

// The cliff is attached before the request, or it would miss the first answer. Without a 3D stage
// the request still goes out and the panels are filled.
void HuashanTop::gpuReady() {
  const auto box = GpuStageStart::getChild<HuashanTop3D>();
  if (box) huashanSubject.add(*box->cliffSprite);
  reload();
}

void HuashanTop::reload() {
  RCircleLoading::send(
      kLogin, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

// Receives the replies to all three requests. After dispose() bigImages is null, and a late reply
// is dropped here.
void HuashanTop::callBack(const std::string& command, const Value& content) {
  RCircleLoading::close();
  if (!bigImages) return;
  if (command == kLogin) {
    data = content;
    if (const auto box = GpuStageStart::getChild<HuashanTop3D>()) box->addMainPlayer();
    huashanSubject.changeData(content);
  } else if (command == kOwnLineUp) {
    ownLineUp_ = content["info"];
    openChallenge();
  } else if (command == kOtherLineUp) {
    otherLineUp_ = content["npc"];
    // The player's own line-up is kept for the rest of the visit. The first challenge thus takes
    // two requests, opponent first and then own, and later ones take one. The opponent's line-up
    // waits in otherLineUp_ meanwhile.
    if (!ownLineUp_.isContainer() || ownLineUp_.empty()) {
      RCircleLoading::send(
          kOwnLineUp, {playerId()},
          {.success = guard([this](const std::string& name, const Value& reply) { callBack(name, reply); })});
      return;
    }
    openChallenge();
  }
}

// Adds up each side's power while copying its line-up; gives nothing unless both values are
// containers. Null and empty places are skipped on the opponent's side alone: a, null, b yields
// two entries there, while the player's own side keeps one entry per place.
std::optional<PkGroupData> HuashanTop::buildPreview(int myUid, const PlayerData& chosen, const Value& own,
                                                    const Value& other) {
  if (!own.isContainer() || !other.isContainer()) return std::nullopt;
  PkGroupData group;
  group.my_uid = myUid;
  for (const Value& npc : own) {
    group.lf_power += RTools::getZhanliInfo(make<InfoDiziNpc>(npc));
    group.lf_List.emplace_back(npc);
  }
  for (const Value& npc : other) {
    if (npc.isNull() || (npc.isContainer() && npc.empty())) continue;
    group.rt_power += RTools::getZhanliInfo(make<InfoDiziNpc>(npc));
    group.rt_list.emplace_back(npc);
  }
  group.enemy_uid = chosen.uid;
  return group;
}

void HuashanTop::openChallenge() {
  if (!chosen_) return;
  if (auto preview = buildPreview(playerId(), *chosen_, ownLineUp_, otherLineUp_)) PkGroupAlert::showPanel(*preview);
}

// The checks run in order and the first that applies ends the call: no opponent or the player's
// own figure, first place out of reach, a running cooldown, then no fights left. The tutorial step
// counts as done even when the challenge is refused.
void HuashanTop::pkNpc(const std::optional<PlayerData>& player) {
  GuideManager::getInstance().done({kCliffPoint});
  chosen_ = player;
  if (!player || player->empty() || player->uid == playerId()) return RAlert::floatMsg(Lan::t(kOwnFigureText));
  // Emptied before the new request, so that buildPreview() gives nothing rather than pairing the
  // new opponent with the previous one's line-up.
  otherLineUp_ = Value();
  const HuaShanTopData& model = huashanSubject.data();
  // A player at rank 7 may challenge first place; at rank 8 the message appears instead.
  if (model.bot_data.rank > kHighestRankForFirst && player->rank == 1) return RAlert::floatMsg(Lan::t(kFirstPlaceText));
  if (model.lf_data.is_cd > 0) return botRight_->killCDHandler();
  if (model.lf_data.pk_num > 0) {
    RCircleLoading::send(
        kOtherLineUp, {playerId(), player->uid},
        {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
    return;
  }
  botRight_->onPlusHandler();
}

void HuashanTop::showComplete() {
  // If the cliff has its entries already, it glides now, given at least four players. Otherwise
  // scrollBarMove() sets moveBoo to 2, and the cliff's next update does the glide.
  if (const auto box = GpuStageStart::getChild<HuashanTop3D>()) box->cliffSprite->scrollBarMove();
}

// Returns to where a jump came from, if the scene was entered by one; otherwise to the back
// mountain.
void HuashanTop::goBack() {
  if (jump_ && jump_->from) return SystemJumpManager::jump(jump_->from);
  Screens::open(FeatureKeys::HOUSHAN);
}

void HuashanTop::dispose() {
  PAlertObject::manager().clearAll();
  const bool wasShown = shown_;
  // The 3D stage is stopped only if onShow() ran, since that is what leads to its start.
  if (wasShown) GpuStageStart::stop();
  BasicScene::dispose();
  // Comes after the base class has disposed of the scene, and drops the pointers to the panels and
  // the cliff before the references below are released.
  huashanSubject.dispose();
  bigImages = nullptr;
  cliffBigImage = nullptr;
  data = Value();
  isGetAward = true;
  _lfPanel = nullptr;
  view_ = nullptr;
  botPanel_ = nullptr;
  botRight_ = nullptr;
  chosen_.reset();
  // Clearing the player's own line-up makes the next visit ask for it again, so changes made in
  // between are picked up.
  ownLineUp_ = otherLineUp_ = Value();
  jump_ = nullptr;
  shown_ = false;
}
