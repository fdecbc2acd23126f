/*
 * Plays out one draw request, from the tap on the start button to the rewards. The ring sends the
 * group and the count to the server, and the answer is first taken off the scene's infoPanel. Then
 * a light runs round the ring for one draw or the cells blink for more, and the rewards follow.
 * After construction the dialog's content and its ring talk only through the hub: the checkbox
 * writes selectNum, the ring reads it at the next tap, and EVENT_END_CHOUJIANG brings the
 * remaining draws back to the label.
 */
#include "view/scene/qixi/QixiChoujiangPanel.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/qixi/QixiControl.h"
#include "view/scene/qixi/QixiScene.h"

using namespace std::chrono_literals;

namespace qixi {
namespace {

constexpr uint32_t kInk = 0x530E06, kRed = 0xE60000;
constexpr uint32_t kDrawsLeftText = 13033, kCostText = 13034, kNotInRing = 13032;
constexpr Point kDrawsLeftLabelAt{35, 70};
constexpr double kRowY = 70, kGap = 5, kCostLabelAfterNumber = 120;
constexpr Point kRingAt{75, 120}, kTenAt{540, 60}, kStartAt{170, 144}, kIconAt{15, 15};
// Clockwise from the top left corner, because the light follows the index: five along the top, one
// at the right, five back along the bottom, one at the left.
constexpr Point kCells[LightRun::kCells] = {{20, 23},   {135, 23},  {250, 23},  {365, 23},  {480, 23}, {480, 138},
                                            {480, 253}, {365, 253}, {250, 253}, {135, 253}, {20, 253}, {20, 138}};
constexpr Duration kBlinkStep = 300ms, kPopupDelay = 400ms;
constexpr int kBlinkSteps = 4;

QixiControl& hub() { return QixiControl::getInstance(); }
QixiScene& scene() { return QixiScene::getInstance(); }

}  // namespace

// The same growth that QixiItemPanel::light() applies step by step, so the two must change
// together. A target of 24 gives 40, 45, 50 and so on, reaching the cap of 150 at the 23rd wait; a
// target of 0 gives no waits.
std::vector<int> LightRun::waits(int target) {
  std::vector<int> waits;
  int interval = kFirstInterval;
  for (int step = 0; step < target; ++step) {
    waits.push_back(interval);
    interval = std::min(interval + kIntervalStep, kLongestInterval);
  }
  return waits;
}

// One cell of the ring: the first reward of its award entry, on the colour of the pair's quality.
class QixiItemJiang : public RSprite {
 public:
  QixiItemJiang(int colorIndex, const InfoQixiAward& entry) : RSprite(true), id(entry.id) {
    const auto& sheet = scene().bigImages;
    addPicture({}, sheet, concat("choujiang/item_bg_", colorIndex));
    light_ = addPicture({}, sheet, "choujiang/翻过来");
    if (light_) light_->setVisible(false);
    // An entry without rewards still takes its cell and keeps its id, so the light can stop on it.
    if (!entry.reward.empty()) addAt<ItemDropDataBox>(kIconAt, entry.reward.front(), 0, 0, 4, false, true);
  }

  void setLight(bool on) {
    if (light_) light_->setVisible(on);
  }

  const int id;

 private:
  Ref<Bitmap> light_;
};

// The ring and its request: a light runs round it for one draw, its cells blink for ten, then the rewards pop up.
class QixiItemPanel : public RSprite {
 public:
  explicit QixiItemPanel(int groupType) : RSprite(true), group_(groupType) {
    const auto& sheet = scene().bigImages;
    addPicture({}, sheet, "choujiang/底");
    const auto& entries = scene().infoPanel.awards(group_);
    const int color = scene().infoPanel.getTypeColor(group_);
    // Entries past the twelfth get no cell; with fewer, the ring is shorter and the light wraps at
    // cells_.size().
    for (size_t i = 0; i < entries.size() && i < std::size(kCells); ++i)
      cells_.push_back(addAt<QixiItemJiang>(kCells[i], color, entries[i]));
    start_ = addAt<PBmpButton>(kStartAt, sheet, "choujiang/点击开始0", [this] { draw(); });
  }

  // The timers go before the cells: a late light() would take its step modulo an empty cells_ and
  // divide by zero.
  void dispose() override {
    step_.cancel();
    popup_.cancel();
    cells_.clear();
    RSprite::dispose();
  }

 private:
  void draw() {
    // Fixed at the tap, so that spend() and the choice of animation use the number asked for,
    // whatever selectNum holds when the reply comes.
    count_ = hub().selectNum;
    RCircleLoading::send(QixiScene::SERVICE_RANDOM, {playerId(), group_, count_},
                         {.success = guard([this](const Value& content) { answered(content); })});
  }

  void answered(const Value& content) {
    if (content["type"].toInt() != group_) return;
    answer_ = content;
    // Spent before the animation, so that afterAward() and the listeners of the end event read the
    // reduced count.
    scene().infoPanel.spend(group_, count_);
    step_.cancel();
    interval_ = LightRun::kFirstInterval;
    start_->setEnabled(false);
    if (count_ != 1) {
      scene().setMaskPanel(true);
      return blink(0);
    }
    const int drawn = content["id"][0].toInt();
    const auto cell = std::ranges::find(cells_, drawn, [](const Ref<QixiItemJiang>& c) { return c->id; });
    if (cell == cells_.end()) {
      // The ring lacks the drawn entry: say so, and still hand over what the server gave.
      RAlert::floatMsg(Lan::t(kNotInRing));
      return showAward();
    }
    // Cell 5 of 12 gives step 2 * 12 + 5 = 29, and 29 % 12 is 5 again. The search has found a
    // cell, so cells_ is not empty and light() can take its modulo.
    target_ = LightRun::target(static_cast<int>(cell - cells_.begin()), static_cast<int>(cells_.size()));
    scene().setMaskPanel(true);
    light(0);
  }

  // Moves the light by one cell and schedules itself until target_. The previous cell goes dark
  // first, so a single cell is lit at a time.
  void light(int step) {
    if (lit_) lit_->setLight(false);
    lit_ = cells_[step % cells_.size()];
    lit_->setLight(true);
    if (step == target_) {
      popup_ = after(kPopupDelay, [this] { showAward(); });
      return;
    }
    const int wait = interval_;
    interval_ = std::min(interval_ + LightRun::kIntervalStep, LightRun::kLongestInterval);
    step_ = after(std::chrono::milliseconds(wait), [this, step] { light(step + 1); });
  }

  // Steps 0 to 3 light the odd and the even indices in turn, beginning with the odd; step 4
  // darkens them all and leaves 400 ms before the rewards.
  void blink(int step) {
    for (size_t i = 0; i < cells_.size(); ++i)
      cells_[i]->setLight(step < kBlinkSteps && (i % 2 == 1) == (step % 2 == 0));
    if (step == kBlinkSteps) {
      popup_ = after(kPopupDelay, [this] { showAward(); });
      return;
    }
    step_ = after(kBlinkStep, [this, step] { blink(step + 1); });
  }

  // Lifts the hold first, so that the award window can take touches. Without rewards there is no
  // window whose closing would lead to afterAward(), so it is called directly.
  void showAward() {
    scene().setMaskPanel(false);
    const DropList rewards(answer_["reward"]);
    if (rewards.empty()) return afterAward();
    CAwardShow::show(rewards, {.onClose = guard([this] { afterAward(); })});
  }

  void afterAward() {
    if (lit_) lit_->setLight(false);
    // Stays disabled when the last draw is spent.
    start_->setEnabled(scene().infoPanel.getChoujiangNum(group_) > 0);
    hub().send(QixiControl::EVENT_END_CHOUJIANG);
  }

  int group_;
  std::vector<Ref<QixiItemJiang>> cells_;
  Ref<PBmpButton> start_;
  Ref<QixiItemJiang> lit_;
  Value answer_;
  int count_ = 1;
  int target_ = 0;
  int interval_ = LightRun::kFirstInterval;
  UniqueHandle step_, popup_;
};

}  // namespace qixi

using qixi::QixiItemPanel;

QixiChoujiangPanel::QixiChoujiangPanel() : RSprite(true) {
  QixiControl& control = qixi::hub();
  // The hub outlives the dialog, so a ten left from the last opening would otherwise set the first
  // price and request.
  control.selectNum = 1;
  group_ = control.selectGroup;
  const InfoQixiPanel& info = qixi::scene().infoPanel;
  const InfoQixiGroup* group = info.getGroup(group_);
  price_ = group ? group->need_magpie : 0;
  const auto& sheet = qixi::scene().bigImages;

  const auto drawsLabel = addLabel(qixi::kDrawsLeftLabelAt, Lan::t(qixi::kDrawsLeftText), {.color = qixi::kInk});
  // Each piece of the row is placed after the measured text before it, so the order of creation
  // matters.
  left_ = addAt<CBmpNumEasy>({drawsLabel->x() + drawsLabel->textWidth() + qixi::kGap, qixi::kRowY},
                             info.getChoujiangNum(group_), 0);
  const auto costLabel =
      addLabel({left_->x() + qixi::kCostLabelAfterNumber, qixi::kRowY}, Lan::t(qixi::kCostText), {.color = qixi::kInk});
  double x = costLabel->x() + costLabel->textWidth() + qixi::kGap;
  if (const auto icon = addPicture({x, qixi::kRowY}, sheet, concat("type/icon_cost_", info.event_type)))
    x += icon->width() + qixi::kGap;
  cost_ = addLabel({x, qixi::kRowY}, "", {.color = qixi::kRed});
  showCost();
  ring_ = addAt<QixiItemPanel>(qixi::kRingAt, group_);
  ten_ = addAt<RBmpCheckBox>(qixi::kTenAt, sheet->getBitmapData("choujiang/checkBox1"),
                             sheet->getBitmapData("choujiang/checkBox2"));
  listen(ten_, RCheckBox::CHANGE_EVENT, [this] {
    qixi::hub().selectNum = ten_->selected() ? 10 : 1;
    showCost();
  });
  listen(control, QixiControl::EVENT_END_CHOUJIANG,
         [this] { left_->update(qixi::scene().infoPanel.getChoujiangNum(group_)); });
}

// The closing event makes the scene's top row rewrite its magpies and QixiMatch check again
// whether a draw can be paid for.
void QixiChoujiangPanel::open() {
  const auto content = make<QixiChoujiangPanel>();
  const auto dialog = PAlertPanel::showSimplePanel(
      "qixiChoujiang", content, kWidth, kHeight,
      [] { QixiControl::getInstance().send(QixiControl::EVENT_CLOSE_CHOUJIANG); }, "img_guid9", false);
  dialog->setTitle(qixi::scene().bigImages->getBitmap("choujiang/标题"));
  dialog->autoShow();
}

void QixiChoujiangPanel::dispose() {
  RSprite::dispose();
  left_ = nullptr;
  cost_ = nullptr;
  ten_ = nullptr;
  ring_ = nullptr;
}

// A need of 30 magpies shows 30 for one draw and 300 for ten; an unknown group shows 0.
void QixiChoujiangPanel::showCost() { cost_->setText(std::to_string(price_ * qixi::hub().selectNum)); }
