/*
 * Builds the line-up panel, asks the server for the line-up, and keeps the slots, their records
 * and the counter in step with later answers. Taps on a slot lead to fill, fire or openAdjust. The
 * first two note the slot's id in workedOn_, and the answer handlers find the slot again through
 * workedOn(). They write the change into the slot's VoXiake and then announce it with
 * noticeChange. The number of slots comes with the first answer, so until then there is nothing to
 * fill and save does nothing.
 */
#include "view/scene/rescuegirls/drunkery/StandByPanel.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Values.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/SHSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "ui/talk/CTalks.h"
#include "ui/tips/CTips.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/rescuegirls/RescueGirlsScene.h"
#include "view/scene/rescuegirls/common/BasicPanelAlert.h"
#include "view/scene/rescuegirls/drunkery/ChangePanelAlert.h"
#include "view/scene/rescuegirls/drunkery/ChosePanelAlert.h"
#include "view/scene/rescuegirls/drunkery/DrunkeryScene.h"
#include "view/scene/rescuegirls/drunkery/ItemXiake.h"
#include "view/scene/rescuegirls/model/ChangeDataManager.h"
#include "view/scene/rescuegirls/model/VoXiake.h"

namespace rescuegirls {
namespace {

constexpr uint32_t kNoticeText = 420000, kWeekendTalk = 420001, kWeekdayTalk = 420010, kAwardTip = 420011;
constexpr uint32_t kWayNames[] = {420004, 420002, 420003};  // Ways 1, 2 and 3.
constexpr uint32_t kPlacedText = 420005, kHiredText = 420006, kNobodyText = 420007, kSaveQuestion = 420008;
constexpr uint32_t kLockedText = 420009;

constexpr double kTitleY = 8, kHallX = 20, kHallY = 10;
constexpr double kBarFromRight = 380, kBarFromBottom = 70, kCountGap = 10, kStartRight = 210, kStartAbove = 40;
constexpr double kTipGap = 16;
constexpr Size kNotice{510, 35};
constexpr double kNoticeTextX = 40, kNoticeInset = 10;
constexpr double kNoticeX = 90, kNoticeFromBottom = 48;
constexpr double kSlideFrom = 100;
constexpr GlowFilter kInk{.color = 0x2B1A10, .blurX = 3, .blurY = 3, .strength = 6};
constexpr auto kEntryStep = 150ms;
constexpr auto kSlide = 0.5s;
// The fill arrow ends on the plus button's right edge, where its tap goes to it. The adjust arrow points up at the
// adjust button's foot from below: left of it, over the portrait, the bubble has no room, and from its right the arrow
// ran across the caption.
constexpr Point kGuideFill{190, 209}, kGuideAdjust{302, 262};

// Puts the player's id first, where the other requests of this panel carry it too.
Value::List withPlayer(Value::List args) {
  args.insert(args.begin(), playerId());
  return args;
}

}  // namespace

// The first call attaches and builds the panel. After hide() the parent is still set, so a later
// call only resets the scroll width and replays the entry, without asking the server again.
void StandByPanel::show(Sprite& holder, const Value&) {
  setVisible(true);
  if (!parent()) {
    holder.addChild(Ref<StandByPanel>(this));
    return build();
  }
  if (scroller_) scroller_->updateContentWidth(_maxNum * kSlotPitch, 0, false);
  startEntry();
}

void StandByPanel::build() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  sheet_ = DrunkeryScene::getInstance().bigImages;
  title_ = addPicture({}, sheet_, "title");
  title_->setPosition((width - title_->width()) / 2, kTitleY);
  addAt<PBmpButton>({kHallX, kHallY}, sheet_, "btn_hall",
                    [] { DrunkeryScene::getInstance().switchPanel(DrunkeryScene::kHall); });

  row_ = make<RSprite>(true);
  // The strip is centred by height: on a stage 640 high it starts at (640 - 465) / 2 = 87.5. Its
  // row stays empty until showFightInfo adds the slots.
  scroller_ = addAt<SHSimpleScroll>({0, (height - kRowHeight) / 2}, width, kRowHeight, row_);

  bar_ = addAt<RSprite>({width - kBarFromRight, height - kBarFromBottom}, true);
  const auto label = bar_->addPicture({}, sheet_, "label_num");
  count_ = bar_->addLabel({label->width() + kCountGap, 0}, "", {.color = 0xE0CCA2, .size = 26});
  start_ = bar_->addAt<PBmpButton>({kStartRight, -kStartAbove}, sheet_, "btn_start", [this] { save(); });
  // During a run the count and the start button are hidden together, so the line-up can't be saved
  // twice from here.
  bar_->setVisible(!ChangeDataManager::getInstance().isOnPk);

  // Right of the title, or, where the market's button at the top right reaches there, as on a narrow screen, beneath
  // its foot: under the button, a tap on the tip would open the market.
  const auto tip = addAt<RSprite>({title_->x() + title_->width() + kTipGap, kTitleY}, true);
  const auto award = tip->addPicture({}, sheet_, "img_award");
  if (tip->x() + award->width() + kTipGap > width - DrunkeryScene::kTopButtonsFromRight) {
    tip->setY(DrunkeryScene::kTopButtonsFoot + kTipGap);
  }
  tip->setMouseChildren(false, InputOff::kShowOnly);
  awardTip_ = tip;
  // The binding is undone in dispose(), which needs awardTip_ to be still set at that point.
  CTips::bindingTxt(awardTip_, Lan::t(kAwardTip, extra_percent));
  awardTip_->setVisible(false);

  notice_ = addAt<RSprite>({kNoticeX, height - kNoticeFromBottom});
  notice_->add<PGrid9BasicPanel>(kNotice.width, kNotice.height, Padding(10), "assets/images/img/bg_tixing2.png");
  notice_->addImage({4, 2}, "assets/images/img/img_th_yellow.png");
  // The notice keeps within its strip by the fit rule.
  noticeText_ = notice_->addLabel(
      {kNoticeTextX, 4}, "",
      {.color = 0xE0CCA2, .size = 24, .width = kNotice.width - kNoticeTextX - kNoticeInset, .outline = kInk});
  notice_->setVisible(false);

  PHPServer::getInstance().sendData(GIRLSERVICE_SETFIGHTINFO, {playerId()},
                                    {.success = guard([this](const Value& content) { showFightInfo(content); })});
  GuideMaskTxtData& masks = GuideMaskTxtData::getInstance();
  masks.regist(title_, "109105_1");
  masks.regist(start_, "109106_1");
}

// _maxNum must be set before this call, because the label shows both numbers: 3 of 5 reads "3/5",
// with the 3 in red.
void StandByPanel::udpateWarNum(int currNum) {
  _currNum = currNum;
  if (count_) count_->setHtml(concat("<font color='#E60000'>", _currNum, "</font>/", _maxNum));
}

// The order matters: the maximum comes before the counter that prints it, and the slots must exist
// before the entry, the guide targets and the records that use them.
void StandByPanel::showFightInfo(const Value& content) {
  _maxNum = RTools::countToBuild(content["max_npc"]);
  udpateWarNum(content["fight_npc"].toInt());
  for (int id = 1; id <= _maxNum; ++id) {
    const auto slot = row_->addAt<ItemXiake>(
        {(id - 1) * kSlotPitch, 0}, id, sheet_, [this](ItemXiake& each) { fill(each); },
        [this](const Ref<VoXiake>& fighter, int type, int position) { openAdjust(fighter, type, position); },
        [this](ItemXiake& each) { fire(each); });
    slots_.push_back(slot);
  }
  const double contentWidth = _maxNum * kSlotPitch;
  // A row narrower than the stage is centred, a wider one starts at the left edge and scrolls. On
  // a stage 1280 wide, 3 slots take 1080 and start at 100, while 4 take 1440 and start at 0.
  row_->setX(contentWidth < GameManager::stageWidth ? (GameManager::stageWidth - contentWidth) / 2 : 0);
  scroller_->updateContentWidth(contentWidth, 0, false);
  startEntry();
  if (!slots_.empty()) {
    GuideManager::getInstance().registerTargets(*slots_.front(),
                                                {{slots_.front(), 1091, 109103, kGuideFill, GuideDirection::Left},
                                                 {slots_.front(), 1091, 109104, kGuideAdjust, GuideDirection::Up}});
  }
  // An empty slot gets a record too, holding just its position. placed(), hired() and fire() write
  // into that record and give up if a slot has none.
  for (const auto& slot : slots_) {
    auto record = make<VoXiake>();
    record->pos_id = slot->id();
    for (const Value& fighter : content["npc_info"]) {
      if (fighter["pos_id"].toInt() == slot->id()) record->parseData(fighter);
    }
    slot->bindVo(record);
  }
  const int stopSkill = content["stop_skill"].toInt();
  const bool isWeekend = content["is_weekend"].toBool();
  // The ban is stored for weekends only. On weekdays it is 0, though showNotice still gets the
  // real value for its talk.
  ChangeDataManager::getInstance().forbition_wugong = isWeekend ? stopSkill : 0;
  showNotice(stopSkill, isWeekend);
}

// Slides the slots in from the right, one every 150 ms. An entry still running from an earlier
// show is cancelled first, so that two timers don't move the same slots.
void StandByPanel::startEntry() {
  entry_.cancel();
  for (const auto& slot : slots_) slot->setVisible(false);
  if (slots_.empty()) return;
  // The index is held by a shared pointer because the timer goes on after this function returns,
  // and its ticks must carry on from the step made directly below.
  auto next = std::make_shared<size_t>(0);
  const auto step = [this, next] {
    if (*next >= slots_.size()) return entry_.cancel();
    const Ref<ItemXiake> slot = slots_[(*next)++];
    const double home = (slot->id() - 1) * kSlotPitch;
    slot->setVisible(true);
    slot->setX(home + kSlideFrom);
    tween(slot, kSlide, {.x = home}, {.ease = Ease::BackOut});
    // The guide is checked once per entry, when the first slot has become visible, since its
    // targets sit on that slot.
    if (*next == 1) GuideManager::getInstance().check();
    if (*next >= slots_.size()) entry_.cancel();
  };
  // The first slot starts without waiting, so 3 slots start at 0, 150 and 300 ms. A single slot
  // needs no timer.
  step();
  if (slots_.size() > 1) entry_ = every(kEntryStep, step);
}

void StandByPanel::showNotice(int stopSkill, bool isWeekend) {
  if (ChangeDataManager::getInstance().isOnPk || stopSkill <= 0) {
    awardTip_->setVisible(false);
    notice_->setVisible(false);
    return;
  }
  // Way 1 reads entry 0 of the table, and values of 0 or less have already returned above. A way
  // beyond 3 has no entry and gets an empty name instead of an index past the end.
  const std::string way = stopSkill <= 3 ? Lan::t(kWayNames[stopSkill - 1]) : std::string();
  noticeText_->setHtml(Lan::t(kNoticeText, "#ffea00", way));
  // On weekdays the strip and the tip stay hidden, and the talk below is the only message.
  awardTip_->setVisible(isWeekend);
  notice_->setVisible(isWeekend);
  // The flag is static and dispose() leaves it set, so a rebuilt panel doesn't repeat the talk.
  if (has_show_talk) return;
  has_show_talk = true;
  CTalks::play(*this, GameManager::gameBox, {}, Lan::t(isWeekend ? kWeekendTalk : kWeekdayTalk, way));
}

// Slot ids start at 1, so a workedOn_ of 0 matches no slot. Null is also the answer once dispose()
// has emptied the list, which is how late answers find out that their slot is gone.
ItemXiake* StandByPanel::workedOn() const {
  for (const auto& slot : slots_) {
    if (slot->id() == workedOn_) return slot.get();
  }
  return nullptr;
}

void StandByPanel::fill(ItemXiake& slot) {
  ChangeDataManager& cache = ChangeDataManager::getInstance();
  if (cache.isOnPk) return RAlert::floatMsg(Lan::t(kLockedText));
  workedOn_ = slot.id();
  // The listener is in place before the request goes out, so the event can't slip by. It cancels
  // itself at the first event, or later ones would open the dialog again.
  cacheListener_ = listen(cache, ChangeDataManager::DIZI_INIT, [this] {
    cacheListener_.cancel();
    std::vector<Ref<VoNpc>> own;
    // Without a map the list stays empty and the dialog still opens, since the player may hire
    // instead.
    if (const auto& map = ChangeDataManager::getInstance().diziHash) {
      for (const auto& [id, disciple] : *map) own.push_back(disciple);
    }
    BasicPanelAlert::open<ChosePanelAlert>(
        std::move(own), std::nullopt,
        [this](const Ref<VoNpc>& disciple, const Value& hire) { chosen(disciple, hire); });
  });
  cache.reqData(ChangeDataManager::GIRLSERVICE_SETDIZIINIT, {playerId()});
}

// Either an own disciple or an entry of the hire list.
void StandByPanel::chosen(const Ref<VoNpc>& disciple, const Value& hire) {
  // The guide step counts as done only after a real choice for a slot that still exists.
  if ((!disciple && hire.isNull()) || !workedOn()) return;
  GuideManager::getInstance().done({109103});
  const int slot = workedOn_;
  // An own disciple takes precedence: the hire request is sent only when there is none.
  if (disciple) {
    RCircleLoading::send(
        GIRLSERVICE_SETDIZI, withPlayer({disciple->user_npc_id, slot}),
        {.success = guard([this, disciple](const Value& content) { placed(disciple, content["fight_num"].toInt()); })});
    return;
  }
  RCircleLoading::send(
      GIRLSERVICE_EMPLOY, withPlayer({hire["owner_id"], hire["user_npc_info"]["user_npc_id"], slot}),
      {.success = [redraw = guard([this, hire](const Value& content) { hired(hire, content); })](const Value& content) {
        Wallet::setBalance(UserDataManager::TYPE_SILVER, content["silver_bal"]);  // Paid, even if gone.
        redraw(content);
      }});
}

void StandByPanel::placed(const Ref<VoNpc>& disciple, int fightNum) {
  ItemXiake* slot = workedOn();
  if (!slot || !slot->info()) return;
  VoXiake& record = *slot->info();
  record.takeDisciple(*disciple);
  record.isGY = false;
  record.pos_id = slot->id();
  record.uid = record.owner_id = playerId();
  // Announced once all fields are set, so that listeners don't meet a half-changed record.
  record.noticeChange();
  if (auto& map = ChangeDataManager::getInstance().diziHash) map->erase(disciple->user_npc_id);
  RAlert::floatMsg(Lan::t(kPlacedText));
  // This answer carries the new count. hired() and fire() read none and step _currNum by one
  // instead.
  udpateWarNum(fightNum);
}

// The fighter's data comes from the chosen hire entry. The answer itself isn't read here, its
// balance having been taken in chosen().
void StandByPanel::hired(const Value& entry, const Value&) {
  ItemXiake* slot = workedOn();
  if (!slot || !slot->info()) return;
  VoXiake& record = *slot->info();
  const Value& fighter = entry["user_npc_info"];
  record.icon_id = fighter["icon_id"].toInt();
  record.user_npc_id = fighter["user_npc_id"].toInt();
  record.level = fighter["level"].toInt();
  record.user_npc_name = fighter["user_npc_name"].toString();
  record.zm_name = fighter["zm_name"].toString();
  record.power = fighter["power"].toInt();
  record.colors = fighter["colors"].toInt();
  record.rate = fighter["rate"].toInt();
  record.updateXinfaTb(fighter["xinfa"].toInt());
  // Without a pet the info is built from a null value, so petInfo is set in either case and the
  // next line can read its id.
  record.petInfo = make<VoPetInfo>(fighter["pet"].isObject() ? fighter["pet"] : Value());
  record.pet_id = record.petInfo->pet_id;
  record.updateNpcTb(fighter["system_npc_id"].toInt());
  record.updateSkill(fighter["skill"]);
  record.isGY = true;
  // Both are 1, so the fighter stands at full whatever the real numbers are.
  record.cur_hp = record.hp_all = 1;
  record.pos_id = slot->id();
  record.noticeChange();
  RAlert::floatMsg(Lan::t(kHiredText));
  udpateWarNum(_currNum + 1);
}

void StandByPanel::fire(ItemXiake& slot) {
  workedOn_ = slot.id();
  // The slot is looked up again when the answer comes, because the list may have been cleared in
  // the meantime.
  const auto emptySlot = guard([this] {
    ItemXiake* fired = workedOn();
    if (!fired || !fired->info()) return;
    const int slotId = fired->id();
    auto& record = fired->info();
    record->icon_id = 0;
    record->isGY = false;
    // The cleared record keeps its position, as it goes on serving the same slot for the next
    // placed() or hired().
    record->pos_id = slotId;
    record->user_npc_id = 0;
    record->updateNpcTb(0);
    record->level = record->power = record->colors = 0;
    record->user_npc_name.clear();
    record->updateXinfaTb(0);
    record->pet_id = 0;
    record->petInfo = nullptr;
    record->updateSkill({});
    record->noticeChange();
    udpateWarNum(_currNum - 1);
  });
  RCircleLoading::send(GIRLSERVICE_DOFIRE, {playerId(), slot.id()}, {.success = emptySlot});
}

void StandByPanel::save() {
  if (_maxNum < 1) return;
  if (_currNum < 1) return RAlert::floatMsg(Lan::t(kNobodyText));
  RAlert::confirm(Lan::t(kSaveQuestion, _currNum), guard([this] {
                    RCircleLoading::send(GIRLSERVICE_SAVEPK, {playerId()},
                                         {.success = guard([] {
                                            // Set only after the server has accepted the line-up,
                                            // and before the scene changes. From then on fill()
                                            // refuses changes and the plus buttons stop pulsing.
                                            ChangeDataManager::getInstance().isOnPk = true;
                                            RescueGirlsScene::getInstance().switchScene(RescueGirlsScene::kMap);
                                          })});
                  }));
}

// Reaching the dialog completes the adjust step, and two further guide keys are cleared before the
// dialog opens.
void StandByPanel::openAdjust(const Ref<VoXiake>& fighter, int changeType, int skillPos) {
  GuideManager& guide = GuideManager::getInstance();
  guide.clear({109105, 109106});
  guide.done({109104});
  BasicPanelAlert::open<ChangePanelAlert>(fighter, false, changeType, skillPos);
}

// The panel is a singleton and may be shown again. Leaving the parent makes the next show() build
// afresh, so the references, slots and counters are reset here to keep old ones from mixing with
// the new.
void StandByPanel::dispose() {
  GuideMaskTxtData& masks = GuideMaskTxtData::getInstance();
  masks.clearKey("109105_1");
  masks.clearKey("109106_1");
  GuideManager::getInstance().clear({109103, 109104, 109105, 109106});
  if (awardTip_) CTips::delBinding(awardTip_);
  RSprite::dispose();
  removeFromParent();
  sheet_ = nullptr;
  row_ = bar_ = notice_ = nullptr;
  scroller_ = nullptr;
  count_ = noticeText_ = nullptr;
  title_ = awardTip_ = nullptr;
  start_ = nullptr;
  slots_.clear();
  _maxNum = _currNum = workedOn_ = 0;
}

}  // namespace rescuegirls
