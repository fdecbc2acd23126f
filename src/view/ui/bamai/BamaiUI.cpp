/*
 * Builds the meridian panel once its sheet has loaded and runs it as a loop of requests and
 * answers. Taps on the map change the selection locally, while taps on a slot go through send(),
 * and callBack() tells the answers apart by their command. The GET_INFO answer is kept in answer_
 * and feeds redraw(); a started cultivation or an ended cooldown asks for it again. The object is
 * a singleton that can be shown anew, so dispose() has to bring every piece of state back to its
 * starting value.
 */
#include "view/ui/bamai/BamaiUI.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BamaiTb.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/progress/ProgressBarRed.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/FramePorts.h"
#include "view/guide/GuideManager.h"
#include "view/ui/bamai/MaiDotBtn.h"
#include "view/ui/bamai/MaiDotList.h"
#include "view/ui/bamai/MaiRules.h"
#include "view/ui/bamai/PanelAlert.h"
#include "view/ui/bamai/PanelLeft.h"
#include "view/ui/bamai/PanelRt.h"
#include "view/ui/bamai/TupoPanel.h"

namespace {

constexpr char kShowXiulian[] = "UserBookService.showXiulian";
constexpr char kStartXiulian[] = "UserBookService.startXiulian";
constexpr char kConfirmCancelCD[] = "UserBookService.confirmCancelCD";
constexpr char kCancelCD[] = "UserBookService.cancelCD";
constexpr char kUnlock[] = "UserBookService.unlock";

constexpr uint32_t kTextProgress = 15006;
constexpr uint32_t kTextNotOffered = 32003;
constexpr uint32_t kTextGained = 32005;
constexpr uint32_t kTextCooldownEnded = 32006;
constexpr uint32_t kTextUnlocked = 32007;
constexpr uint32_t kTextCooldownQuestion = 32008;
constexpr uint32_t kTextCooldownAfterPrice = 32009;
constexpr uint32_t kTextUnlockQuestion = 32010;
constexpr uint32_t kTextUnlockAfterPrice = 32011;
constexpr int kSocialGift = 5;
constexpr int kGuide = 1033;
constexpr int kGuidePoint = 103303;
// The tutorial's arrow points up at the first slot's foot, its bubble below the slot: above it, the bubble hid the
// step's level and mastery and the cost.
constexpr Point kGuideArrow{70, 122};
constexpr int kUnlockWidth = 700;
constexpr Size kChoice{855, 530};

constexpr Point kLeftPaperAt{18, 134};
constexpr Point kRightPaperAt{570, 26};
constexpr Point kHeroAt{170, 40};
constexpr Point kArrowAt{548, 300};
constexpr Point kTitleAt{30, 80};
constexpr Point kLeftAt{34, 150};
constexpr Point kDetailAt{590, 40};
constexpr Point kProgressAt{560, 214};
constexpr Point kSocialIconAt{620, 296};
constexpr Point kSocialAt{662, 300};
constexpr Point kSlotsAt{590, 340};
constexpr double kSlotPitch = 200;
constexpr Point kTupoAt{620, 350};

// An opening tag alone; the text that uses it has to add the closing one.
const std::string kRed = "<font color='#B90000'>";

}  // namespace

BamaiUI::BamaiUI() : RSprite(true) {}

BamaiUI::~BamaiUI() = default;

void BamaiUI::show(Sprite& parent, const Value&) {
  // A second show() while the panel is up would add the child and load the sheet again. The flag
  // is set before the load ends, so shown_ does not yet mean that the pieces exist; callBack()
  // checks map_ for that.
  if (shown_) return;
  shown_ = everShown_ = true;
  parent.addChild(this);
  sheet_ = CBigImages::open(*this, "assets/images/ui/bamai/1", [this] { build(); });
}

void BamaiUI::build() {
  const SheetOptions frames{.isFrameData = true};
  // The panel does not wait for the four effect sheets: their callbacks are empty, and build()
  // goes on at once.
  lineSheet_ = CBigImages::open(*this, "assets/images/effects/bamai/effect_line", {}, frames);
  cdSheet_ = CBigImages::open(*this, "assets/images/effects/bamai/effect_cd", {}, frames);
  burstSheet_ = CBigImages::open(*this, "assets/images/effects/bamai/effect_dt", {}, frames);
  flowSheet_ = CBigImages::open(*this, "assets/images/effects/bamai/effect_run", {}, frames);

  addPicture(kLeftPaperAt, sheet_, "bg_left");
  addPicture(kRightPaperAt, sheet_, "bg_rt");
  add<PSwfBitmap>("assets/images/ui/bamai/bg_hero", kHeroAt.x, kHeroAt.y);
  addPicture(kArrowAt, sheet_, "arrow");
  addPicture(kTitleAt, sheet_, "title_equitment");
  addAt<CImageCache>(kSocialIconAt, "assets/images/img/icon_social_img.png");
  social_ = addLabel(kSocialAt, "0", {.color = 0x4A2A12, .size = 22});
  const auto energyIcon =
      addAt<CImageCache>({kSocialIconAt.x + 160, kSocialIconAt.y}, "assets/images/img/icon_yuanqi.png");
  // The energy icon and its figure stay hidden, but redraw() still writes to the label, so it has
  // to exist.
  energyIcon->setVisible(false);
  zhenqi_ = addLabel({kSocialAt.x + 160, kSocialAt.y}, "0");
  zhenqi_->setVisible(false);
  progress_ = addAt<ProgressBarRed>(kProgressAt, 0, 0, true);
  progress_->setBgMsg(sheet_->getBitmapData("font_mai"));
  left_ = addAt<PanelLeft>(kLeftAt);
  detail_ = addAt<PanelRt>(kDetailAt);
  map_ = add<MaiDotList>();
  map_->onChange = [this](const MaiDotData& meridian, int number) { select(meridian, number); };
  effHolder_ = add<RSprite>();
  slotHolder_ = addAt<RSprite>(kSlotsAt, true);
  for (int slot = 0; slot < 2; ++slot) {
    // The slot number doubles as the button id and the place: slot 1 stands 200 to the right of
    // slot 0, at x 790 in the panel.
    slots_[slot] = slotHolder_->addAt<MaiDotBtn>({slot * kSlotPitch, 0}, slot);
    slots_[slot]->onClick = [this](MaiDotBtn& tapped) { slotTapped(tapped); };
    slots_[slot]->onCancelCD = [this](int tapped) { cancelCooldown(tapped); };
  }
  tupo_ = addAt<TupoPanel>(kTupoAt);
  tupo_->setVisible(false);
  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, [this] { updata(); });

  // Sent after all pieces are made, since the answer goes straight into them through redraw().
  send(GET_INFO, {0});
  GuideManager::getInstance().registerTargets(*this,
                                              {{slots_[0], kGuide, kGuidePoint, kGuideArrow, GuideDirection::Up}});
}

void BamaiUI::send(const std::string& command, Value::List arguments) {
  RCircleLoading::showAlpha();
  // Every command starts with the player's id, so callers pass the rest: {1} for slot 1 goes out
  // as the id followed by 1.
  arguments.insert(arguments.begin(), playerId());
  PHPServer::getInstance().sendData(command, arguments,
                                    {.success =
                                         [answer = guard([this, command](const Value& content) {
                                            callBack(command, content);
                                          })](const Value& content) {
                                           // The loading sign is closed outside the guarded
                                           // callback, so it goes away even if the panel no longer
                                           // takes the answer. A reported error closes it as well.
                                           RCircleLoading::close();
                                           answer(content);
                                         },
                                     .noticeError = RCircleLoading::close});
}

void BamaiUI::callBack(const std::string& command, const Value& content) {
  // Answers can arrive after dispose(), when shown_ is false and the pieces are gone, and are then
  // dropped.
  if (!shown_ || !map_) return;
  if (command == GET_INFO) {
    Wallet::setBalance(UserDataManager::TYPE_SOCIAL, content["social_exp"]);
    answer_ = content;
    // Set before redraw(), because redrawDetail() returns early without it.
    hasAnswer_ = true;
    redraw();
  } else if (command == kShowXiulian) {
    showChoice(content);
  } else if (command == kStartXiulian) {
    floatGains(content);
    // The start answer is used for the gains alone; the new progress and the slot states come with
    // this second request.
    send(GET_INFO, {0});
    FramePorts::offerLowResourceGift(kSocialGift);
  } else if (command == kConfirmCancelCD) {
    // This answer only brings the price; the cooldown ends with kCancelCD, sent if the player
    // agrees. The slot is copied into the callback, so a later tap that changes slot_ cannot
    // redirect the confirmation.
    RAlert::showGoldNew({}, Lan::t(kTextCooldownQuestion), Lan::t(kTextCooldownAfterPrice),
                        content["need_gold"].toInt(), guard([this, slot = slot_] { send(kCancelCD, {slot}); }));
  } else if (command == kCancelCD) {
    Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"].toInt());
    RAlert::floatMsg(Lan::t(kTextCooldownEnded));
    send(GET_INFO, {0});
  } else if (command == kUnlock) {
    RAlert::floatMsg(concat(Lan::t(kTextUnlocked), content["gold_balance"].toString()));
    Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"].toInt());
    // The second slot is set to free on the spot, with status 0 and no time left, instead of
    // asking for the whole panel again.
    slots_[1]->update(Value::object({{"button_id", 1}, {"status", 0}, {"left_time", 0}}));
  }
}

void BamaiUI::redraw() {
  // Taken over before redrawDetail(), which passes the rate on to the break-through panel.
  tupoRate_ = answer_["tupo_rate"].toNumber();
  const Value& entry = answer_["book_info"][selectedIndex_];
  // Without an entry at this index the previous selection stays.
  if (!entry.isNull()) selected_ = MaiDotData(entry);
  left_->updateUIData(answer_["book_add"]);
  redrawDetail();
  map_->update(answer_["book_info"]);
  map_->setMaiDotSelect(selectedIndex_);
  drawSocial(answer_["social_exp"].toNumber());
  zhenqi_->setText(RTools::numToWan(answer_["zhenqi"].toNumber()));
  slots_[0]->update(answer_["button_info"][0]);
  slots_[1]->update(answer_["button_info"][1]);
}

void BamaiUI::select(const MaiDotData& meridian, int number) {
  // The map counts meridians from 1 and book_info from 0: number 3 becomes index 2. redraw() uses
  // the index to find the same meridian in the next answer.
  selectedIndex_ = number - 1;
  selected_ = meridian;
  redrawDetail();
}

void BamaiUI::redrawDetail() {
  // A selection made before the first answer is remembered but not drawn.
  if (!hasAnswer_) return;
  progress_->update(selected_.xiulian_percent, 100,
                    concat(Lan::t(kTextProgress, selected_.level), " ", selected_.xiulian_percent, "%"));
  detail_->updateUIData(selected_.system_book_id);
  const auto step = getTb<BamaiTb>(selected_.system_book_id);
  // For a step that is not in the table, the slots and the break-through keep their last
  // visibility.
  if (!step) return;
  // Both conditions are needed: at 100 percent with need_yuanqi 0 the slots stay, and so they do
  // at 99 percent with a need of 500. The two areas lie over each other, so exactly one of them is
  // shown.
  const bool breakThrough = step->need_yuanqi > 0 && selected_.xiulian_percent >= 100;
  slotHolder_->setVisible(!breakThrough);
  tupo_->setVisible(breakThrough);
  if (breakThrough) tupo_->updateData(step->need_yuanqi, tupoRate_, selected_.system_book_id, step->name);
}

void BamaiUI::slotTapped(MaiDotBtn& slot) {
  // The tutorial step counts as done with the tap itself, even if the checks below end in a
  // message.
  GuideManager::getInstance().done({kGuidePoint});
  // Stored before any request, because the dialogs opened by later answers take their slot from
  // here.
  slot_ = slot.btnId();
  if (selected_.show_xiulian <= 0) {
    const auto meridian = getTb<BamaiTb>(selected_.system_book_node);
    RAlert::show(meridian ? concat(kRed, meridian->name, "</font>", Lan::t(kTextNotOffered)) : Lan::t(kTextNotOffered));
    return;
  }
  if (slot.status() == MaiDotBtn::kFree) return send(kShowXiulian, {slot_, selected_.system_book_id, select_id});
  // The price of the second slot comes from the stored answer, so nothing is offered before there
  // is one. A slot that is neither free nor locked does nothing on a tap.
  if (slot.status() == MaiDotBtn::kLocked && hasAnswer_) {
    RAlert::showGoldNew({}, Lan::t(kTextUnlockQuestion), Lan::t(kTextUnlockAfterPrice),
                        answer_["add_button_cost"].toInt(), guard([this] { send(kUnlock, {}); }), {}, kUnlockWidth);
  }
}

void BamaiUI::cancelCooldown(int slot) {
  slot_ = slot;
  send(kConfirmCancelCD, {slot});
}

void BamaiUI::showChoice(const Value& content) {
  const auto choice = make<PanelAlert>(content);
  const auto dialog = PAlertPanel::showPanel(choice, kChoice.width, kChoice.height,
                                             {.ok = true,
                                              .onOk = guard([this, slot = slot_, step = selected_.system_book_id] {
                                                // Slot and step are fixed when the dialog opens, but
                                                // select_id is read on confirmation, so the option
                                                // chosen in the meantime is the one sent.
                                                send(kStartXiulian, {slot, step, select_id});
                                              }),
                                              .cancel = true,
                                              .open = false});
  dialog->setTitle(sheet_->getBitmap("title_setting"));
  dialog->setBtnOKBitmapData(sheet_->getBitmapData("btn_xiulian1"), sheet_->getBitmapData("btn_xiulian2"));
  dialog->setBtnCancelBitmapData(sheet_->getBitmapData("btn_cancel1"), sheet_->getBitmapData("btn_cancel2"));
  // Opening was held back by .open = false, so the dialog appears with its title and button
  // pictures already in place.
  dialog->autoShow();
}

void BamaiUI::floatGains(const Value& content) {
  const auto step = getTb<BamaiTb>(selected_.system_book_id);
  // Without a msg in the answer, no step is passed on either, even if the table has one.
  const auto gains = MaiRules::gains(content["msg"], content.has("msg") ? step.get() : nullptr);
  SFloatTextEff& floats = SFloatTextEff::getInstance();
  floats.addNormalFloat(Lan::t(kTextGained));
  floats.floatNormalQueue(MaiRules::gainLines(gains));
}

void BamaiUI::updata(const Value&) {
  // User updates can come through a direct call while the panel is not built; social_ is empty
  // then.
  if (social_) drawSocial(UserDataManager::getInstance().socialExp);
}

void BamaiUI::drawSocial(double amount) { social_->setText(RTools::numToWan(amount)); }

void BamaiUI::dispose() {
  GuideManager::getInstance().clear({kGuidePoint});
  // The dialog manager is shared, so its dialogs are cleared only if this panel has been shown
  // since the last dispose().
  if (everShown_) PAlertObject::manager().clearAll();
  RSprite::dispose();
  removeFromParent();
  // The singleton outlives its display, so its references are dropped by hand. An empty map_ also
  // makes callBack() ignore answers until the next build().
  sheet_ = lineSheet_ = cdSheet_ = burstSheet_ = flowSheet_ = nullptr;
  effHolder_ = nullptr;
  map_ = nullptr;
  left_ = nullptr;
  detail_ = nullptr;
  progress_ = nullptr;
  social_ = zhenqi_ = nullptr;
  slotHolder_ = nullptr;
  slots_[0] = slots_[1] = nullptr;
  tupo_ = nullptr;
  answer_ = Value();
  hasAnswer_ = false;
  // The next show() starts at the first meridian with the first option, not with the last visit's
  // choice.
  selectedIndex_ = 0;
  selected_ = MaiDotData();
  tupoRate_ = 0;
  slot_ = 0;
  select_id = 0;
  // With shown_ false again, show() can add and build the panel anew.
  shown_ = everShown_ = false;
}
