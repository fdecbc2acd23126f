/*
 * Shows the flag event and runs its shakes, while ShakeFlagModel holds the counts, prices and
 * answers. A press locks the panel, starts the flag clip and sends the request; the model waits
 * for both the answer and the end of the clip before it calls showAwardPanel, which unlocks the
 * panel again. The panel is a singleton that is opened and disposed repeatedly, so the methods the
 * model calls check a member that build() creates and dispose() clears.
 */
#include "view/ui/shakeFlag/ShakeFlagUI.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/HeldCount.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/PMovieClip.h"
#include "ui/scroll/CWScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/item/MatterTipsData.h"
#include "view/ui/shakeFlag/model/ShakeFlagModel.h"
#include "view/ui/shakeFlag/rank/ShakeFlagRankPanel.h"

namespace {

constexpr Point kGoldAt{40, 20};
constexpr Point kTitleAt{480, 60};
constexpr double kTimeY = 110, kTimeShift = 60;
constexpr Point kRankingAt{40, 520};
constexpr Point kConditionsAt{60, 170}, kRewardsAt{40, 330};
constexpr double kConditionsWidth = 222, kRewardsWidth = 340;
constexpr Point kGoldButtonAt{760, 180}, kFreeButtonAt{760, 330};
constexpr double kRightEdge = 955;
constexpr Point kFlagAt{500, 150};
constexpr double kCellPitch = 150;
constexpr auto kLockTime = 5000ms;
constexpr int kFlagPasses = 3;
constexpr uint32_t kTimeText = 500009, kFreeText = 13033, kNeedText = 1051, kGoldQuestion = 2001018;
constexpr char kRememberKey[] = "ShakeFlagByGold";
constexpr double kRewardPitch = 100;

ShakeFlagModel& model() { return ShakeFlagModel::getInstance(); }

}  // namespace

namespace shakeFlag {

// One chip: its icon, and the chips held against those a shake takes.
class ShakeFlagAssestTF : public RSprite {
 public:
  explicit ShakeFlagAssestTF(const ShakeFlagConditionObj& condition) : RSprite(true) {
    item_ = getTb<MatterTb>(Value(condition.id).toInt());
    // Without a table entry for the chip there is no icon and no tip, but the figures are still
    // shown.
    if (item_) {
      addChild(make<PSwfBitmap>(item_->icon_url(), 0, 0, [](PSwfBitmap& icon) { icon.setScale(0.5); }));
      setTipsData(make<MatterTipsData>(item_));
      setOpenTips(true);
    }
    text_ = addLabel({50, 4}, "", {.size = 30, .bold = true});
    data(condition);
  }

  void data(const ShakeFlagConditionObj& condition) {
    // The held count is green when it covers one shake and red when it falls short: 5 of 5 is
    // green, 3 of 5 is red.
    const char* held = condition.chip_num >= condition.need_num ? "#5DB10A" : "#FF3B52";
    text_->setHtml(concat("<font color='", held, "'>", condition.chip_num, "</font>/<font color='#530E06'>",
                          condition.need_num, "</font>"));
    // The chips are the bag's: the figure counts the stack that a shake takes them from.
    if (item_) HeldCount::declare(*text_, {item_->sys_matter_id, condition.chip_num});
  }

 private:
  Ref<MatterTb> item_;
  Ref<TextField> text_;
};

// The rewards the event offers, in a row that drags sideways.
class ShakeFlagDropPanel : public RSprite {
 public:
  ShakeFlagDropPanel() : RSprite(true) {
    row_ = make<Sprite>();
    addChild(make<CWScrollBar>(0, 0, 500, 100, row_));
  }

  void updateList(const DropList& drops) {
    // An empty list leaves the icons of the previous one in place.
    if (drops.empty()) return;
    row_->removeChildren();
    double x = 0;
    for (const DropRecord& drop : drops) {
      const auto icon = row_->addAt<ItemDropDataBox>({x, 0}, drop, 0, 0, 7);
      if (drop.type == DropRecord::kMatter) icon->showOwnNum(drop.num);
      x += kRewardPitch;
    }
  }

 private:
  Ref<Sprite> row_;
};

}  // namespace shakeFlag

using shakeFlag::ShakeFlagAssestTF;

void ShakeFlagUI::onShow(const Value&) {
  initUI(false);
  updateBG(getImgUrl("bg.jpg"));
  updateBtnCloseURL(getPublicBtnUrl("btn_close1_up.png"), getPublicBtnUrl("btn_close2_up.png"), "");
  btn_close->setX(btn_close->x() - 10);
  // The buttons and titles are cut from this sheet, so the rest of the panel is built only when it
  // has loaded.
  loadSheet(getImgUrl("bigImg"), [this] { build(); });
}

void ShakeFlagUI::build() {
  gold_ = addAt<RUserAssetsTF>(kGoldAt, UserDataManager::TYPE_GOLD, 0x530E06);
  addPicture({}, sheet_, "flagTitle")->centerOn(kTitleAt);
  time_ = addLabel({480, kTimeY}, Lan::t(kTimeText), {.color = 0x530E06, .size = 26, .align = TextAlign::Center});
  const auto ranking =
      addAt<PBmpButton>(kRankingAt, sheet_, "rankingList", [] { model().sendData(ShakeFlagModel::GET_RANKING_LIST); });
  addChild(make<PSwfBitmap>(getPublicUrl("txt_Block.png"), kConditionsAt.x - 20, kConditionsAt.y,
                            [](PSwfBitmap& frame) { frame.setWidth(kConditionsWidth + 250); }));
  addPicture(kConditionsAt + Point{0, 6}, sheet_, "conditionImgTxt");
  addChild(make<PSwfBitmap>(getPublicUrl("txt_Block.png"), kRewardsAt.x, kRewardsAt.y,
                            [](PSwfBitmap& frame) { frame.setWidth(kRewardsWidth); }));
  addPicture(kRewardsAt + Point{20, 6}, sheet_, "rewardImgTxt");
  conditions_ = addAt<RSprite>(kConditionsAt + Point{0, 60}, true);
  // The number is the kind of shake, which is also sent to the server: 1 is paid with gold, 0 is
  // free.
  goldButton_ = addAt<PBmpButton>(kGoldButtonAt, sheet_, "goldBtn_", [this] { shake(1); });
  freeButton_ = addAt<PBmpButton>(kFreeButtonAt, sheet_, "shake_", [this] { shake(0); });
  const LabelStyle yellow{.color = 0xFFFF00, .size = 22, .outline = RFilter::BORDER_BLACK};
  freeCount_ = addLabel({kRightEdge - 5, kFreeButtonAt.y + freeButton_->height() + 6}, "",
                        {.color = 0xFFEA00, .size = 22, .align = TextAlign::Right, .outline = RFilter::BORDER_BLACK});
  const auto need = addLabel({kGoldButtonAt.x, kGoldButtonAt.y + goldButton_->height() + 6}, Lan::t(kNeedText), yellow);
  addImage({need->x() + need->width() + 4, need->y()}, UserDataManager::getSingleIcon(UserDataManager::TYPE_GOLD))
      ->setScale(0.6);
  // The 40 units after the label leave room for the gold icon; the price itself is filled in by
  // updateButtonState.
  price_ = addLabel({need->x() + need->width() + 40, need->y()}, "", yellow);
  flag_ = addAt<PMovieClip>(kFlagAt, "assets/images/swf/texiao/flag.swf", 0, 0, kFlagPasses, [this] { flagStopped(); });
  rewards_ = addAt<shakeFlag::ShakeFlagDropPanel>(kRewardsAt + Point{20, 60});
  raiseButtons();
  (void)ranking;
  // Asked for last, because the answer is written into the labels, cells and rewards created
  // above.
  model().sendData(ShakeFlagModel::GET_INIT_INFO);
}

void ShakeFlagUI::update(const Value& content) {
  // rewards_ is the last of the panel's members to be created, so when it is set the others used
  // here exist too.
  if (!rewards_) return;
  rewards_->updateList(DropList(content["drop_list"]));
  conditions_->disposeChildren();
  cells_.clear();
  // Each cell's x comes from the number of cells before it, giving 0, 150 and 300, and the cells
  // keep the order of the model's list, which updateCondition relies on.
  for (const ShakeFlagConditionObj& condition : model().conditonList)
    cells_.push_back(conditions_->addAt<ShakeFlagAssestTF>({kCellPitch * double(cells_.size()), 0}, condition));
  updateButtonState();
  time_->setText(Lan::t(kTimeText) + content["act_time"].toString());
  time_->setX(size.width / 2 + kTimeShift);
}

// Works out both buttons from the current counts, so it can be called after any change. Gold
// exactly equal to the price is enough.
void ShakeFlagUI::updateButtonState() {
  if (!freeButton_) return;
  const int free = model().checkFreeShakeNum();
  freeCount_->setText(Lan::t(kFreeText) + concat(free));
  freeButton_->setEnabled(free > 0);
  const double gold = UserDataManager::getInstance().getSingle(UserDataManager::TYPE_GOLD);
  gold_->update(gold);
  price_->setText(concat(model().goldPrice));
  goldButton_->setEnabled(gold >= model().goldPrice);
}

void ShakeFlagUI::updateCondition() {
  if (!freeButton_) return;
  updateButtonState();
  // Cells and conditions are matched by index, and the loop stops at the shorter list.
  for (size_t index = 0; index < cells_.size() && index < model().conditonList.size(); ++index)
    cells_[index]->data(model().conditonList[index]);
}

void ShakeFlagUI::shake(int kind) {
  // While the flag is moving a press is ignored, also on the button that lock() leaves enabled.
  if (_playing == 1) return;
  model().shakeType = kind;
  const auto go = [this, kind] {
    // Set before the request goes out: the model reads playing() when the answer comes, and at 0
    // it would give out the rewards without waiting for the flag.
    _playing = 1;
    lock(kind);
    flag_->play(1);
    model().sendData(ShakeFlagModel::GET_SHAKE_FLAG, {kind}, guard([this] { unlock(); }));
  };
  // A free shake starts at once; one for gold starts from the question's callback.
  if (kind == 0) return go();
  RAlert::showGold(Lan::t(kGoldQuestion), model().goldPrice, guard(go), kRememberKey);
}

// Hides the close button and disables the pressed button. The timer lifts the lock after five
// seconds if neither the rewards nor the fault handler has done so.
void ShakeFlagUI::lock(int kind) {
  btn_close->setVisible(false);
  (kind == 0 ? freeButton_ : goldButton_)->setEnabled(false);
  lockTimer_ = after(kLockTime, [this] { unlock(); });
}

void ShakeFlagUI::unlock() {
  // The timer is cancelled first, so one left from this shake cannot cut short the lock of the
  // next. The buttons are then recomputed rather than simply enabled, as the chips or gold may
  // have run out.
  lockTimer_.cancel();
  if (btn_close) btn_close->setVisible(true);
  updateButtonState();
}

void ShakeFlagUI::flagStopped() {
  // Cleared before the model is told. If the answer has not arrived, the model does nothing now,
  // and the late answer finds playing() at 0 and finishes the shake itself.
  _playing = 0;
  model().flagStopped();
}

// Kind 2 is the ranking's reward and only updates the ranking window, if that is still open; any
// other kind ends a shake and unlocks the panel.
void ShakeFlagUI::showAwardPanel(const DropList& rewards, int kind) {
  if (!rewards.empty()) CAwardShow::show(rewards);
  if (kind == 2) {
    if (const auto rank = rank_.lock()) rank->setRewardIconState(1);
  } else if (freeButton_) {
    unlock();
  }
  // Has to stay last: the model passes this very list as `rewards`, so clearing it earlier would
  // empty what is shown.
  model().rewardList.clear();
}

void ShakeFlagUI::openRank() {
  if (!sheet_) return;
  // A ranking that is still open is closed first, so that a new answer replaces it instead of
  // stacking a second window.
  if (const auto old = rank_.lock()) old->closeWindow();
  const auto rank = make<ShakeFlagRankPanel>();
  rank_ = rank;
  rank->updateList(model().rankInfo);
}

// The ranking window is closed while rank_ still points to it. Clearing the references makes late
// calls from the model do nothing, and _playing goes back to 0 because the same object serves the
// next opening, where a leftover 1 would block shaking.
void ShakeFlagUI::dispose() {
  lockTimer_.cancel();
  model().closed();
  if (const auto rank = rank_.lock()) rank->closeWindow();
  BasicUI::dispose();
  gold_ = nullptr;
  time_ = freeCount_ = price_ = nullptr;
  goldButton_ = freeButton_ = nullptr;
  flag_ = nullptr;
  conditions_ = nullptr;
  cells_.clear();
  rewards_ = nullptr;
  rank_ = nullptr;
  _playing = 0;
}
