/*
 * Builds the content of a reward pop-up, opens it in a tips panel and sees to its closing. The
 * constructor works in a fixed order: the cells come first and give the names, the explanation
 * then fills those names in and pushes the cells down, and the bottom line goes under wherever the
 * cells ended up. The panel is opened last because it takes the size that the explanation may have
 * grown. After the opening animation a tap beside the cells, or the award button, closes the
 * dialog.
 */
#include "ui/award/CAwardShow.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/Markup.h"
#include "platform/display/Stage.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/ItemShow.h"
#include "ui/button/PSwfButClass.h"

namespace {

constexpr uint32_t kTapToContinue = 1047;
constexpr char kDefaultTitle[] = "assets/images/img/title_award.swf";
// A pop-up that credits nothing is titled as a view: "Rewards" over a chest's contents read as a payment that never
// came.
constexpr char kPreviewTitle[] = "assets/images/img/title_check_award.png";

constexpr int kColumns = 3;
constexpr Point kCellsAt{30, 70};
constexpr double kMinWidth = 400;
constexpr double kFrameHeight = 180;
constexpr double kBelowText = 20;
constexpr double kBelowCells = 30;
constexpr double kAwardButtonWidth = 120;

// Rows are rounded up: four drops take three columns and (4 + 2) / 3 = 2 rows, so 678 by 180.
Size blockSize(int count) {
  return {std::min(count, kColumns) * ItemShow::kSize.width,
          (count + kColumns - 1) / kColumns * ItemShow::kSize.height};
}

// Below three drops only the left margin is counted: one gives 256, raised to 400, two give 482,
// and three give 678 + 60 = 738.
Size dialogSize(int count) {
  const Size block = blockSize(count);
  const double margins = count < kColumns ? kCellsAt.x : 2 * kCellsAt.x;
  return {std::max(kMinWidth, block.width + margins), block.height + kFrameHeight};
}

}  // namespace

Ref<PAlertPanel> CAwardShow::show(const DropList& drops, AwardOptions options) {
  // A preview, or one with OK, tells of what may come, not of what was received.
  if (!options.isOK && !options.preview) AwardDropPanel::announced(drops);
  // Null for an empty list, so a caller that uses the dialog must check for it. The constructor
  // does the crediting, before the dialog is opened.
  return drops.empty() ? nullptr : make<CAwardShow>(drops, std::move(options))->openDialog();
}

Ref<PAlertPanel> CAwardShow::AwardShowOK(const DropList& drops, AwardOptions options, bool isCancel) {
  // These three replace whatever the caller set in the options. With OK on, `show` announces
  // nothing and a tap beside the cells no longer closes the dialog.
  options.isAdd = false;
  options.isOK = true;
  options.isCancel = isCancel;
  return show(drops, std::move(options));
}

void CAwardShow::showAward(const DropList& drops, const std::string& message, bool showText) {
  AwardDropPanel::showAward(drops, message, showText);
}

CAwardShow::CAwardShow(DropList drops, AwardOptions options)
    : RSprite(true),
      drops_(std::move(drops)),
      options_(std::move(options)),
      size_(dialogSize(drops_.size())),
      cells_(addAt<RSprite>(kCellsAt, true)) {
  const std::vector<std::string> names = addCells();
  if (!options_.txt.empty()) addExplanation(names);
  addBottomLine();
}

std::vector<std::string> CAwardShow::addCells() {
  std::vector<std::string> names;
  std::vector<Ref<ItemShow>> shown;
  for (int i = 0; i < std::ssize(drops_); ++i) {
    const auto reward = RGetDropItem::getDropItem(drops_[i]);
    // A skipped drop leaves its place in the grid empty, as `i` counts on, but adds no name:
    // without the second of three, "{2}" stands for the third.
    if (!reward) continue;
    if (options_.isAdd) reward->credit();
    const Point at{i % kColumns * ItemShow::kSize.width, i / kColumns * ItemShow::kSize.height};
    const auto cell = cells_->addAt<ItemShow>(at, reward);
    // With two drops the second cell has 482 - 30 - (30 + 226) = 196 pixels, less than its 226, so
    // its name is narrowed; in a full row the third has exactly 226 and is left alone.
    if (drops_.size() == 1) {
      cell->showFullName();
    } else if (const double room = size_.width - kCellsAt.x - (kCellsAt.x + at.x); room < ItemShow::kSize.width) {
      // A pop-up of two cells has no margin right of the second: its name keeps one as wide as the left one.
      cell->keepNameLeftOf(room);
    }
    names.push_back(cell->str());
    shown.push_back(cell);
  }
  // One size for the grid's names: a name set smaller or on two lines beside whole ones looked like three fonts.
  double size = std::numeric_limits<double>::max();
  for (const auto& cell : shown) {
    // A cell without a name reports 0, which would otherwise become the least size of the whole
    // grid.
    if (cell->nameSize() > 0) size = std::min(size, cell->nameSize());
  }
  // Names are only ever set smaller here, so the starting maximum changes none of them if no size
  // was found.
  for (const auto& cell : shown) cell->setNameSize(size);
  return names;
}

void CAwardShow::addExplanation(const std::vector<std::string>& names) {
  std::string text = options_.txt;
  // Placeholders count from 1, the names from 0. The names go in before the markup is converted,
  // so they pass through that conversion too.
  for (size_t i = 0; i < names.size(); ++i) text = replaceAll(text, concat("{", i + 1, "}"), names[i]);
  const auto field =
      addLabel(kCellsAt, RTools::changeToHtmlTxt(text),
               {.color = ColorManager::TXT_COLOR_BLACK, .width = size_.width - 2 * kCellsAt.x, .wrap = true});
  const double growth = field->textHeight() + kBelowText;
  // The cells and the dialog grow by the same amount: a text 40 high moves a single cell from 70
  // to 130 and makes the dialog 330 high instead of 270.
  cells_->moveBy(0, growth);
  size_.height += growth;
}

// Adds nothing where OK or Cancel is asked for and there is no award button. It must follow the
// explanation, since its height is taken from the cells' final place.
void CAwardShow::addBottomLine() {
  const double y = cellArea().bottom() + kBelowCells;
  if (hasAwardButton()) {
    addAt<PSwfButClass>({toInt((size_.width - kAwardButtonWidth) / 2), y}, "assets/images/button/btn_go_award_",
                        [this] { closeAndContinue(); });
  } else if (closesOnTap()) {
    // A longer prompt is set smaller to keep within the dialog's panel, as wide as the cells' margins leave it.
    addLabel(
        {kCellsAt.x, y}, Lan::t(kTapToContinue),
        {.color = ColorManager::TXT_COLOR_BLUE_2, .width = size_.width - 2 * kCellsAt.x, .align = TextAlign::Center});
  }
}

Ref<PAlertPanel> CAwardShow::openDialog() {
  // `onClose` runs before `onOk`. Cancel is passed on to the panel directly, without this step,
  // and so leaves `onClose` unrun.
  const auto accept = [this] {
    notifyClosed();
    options_.onOk(drops_);
  };
  const auto alert = PAlertPanel::showTipsPanel(this, toInt(size_.width), toInt(size_.height),
                                                {.title = !options_.title.empty() ? options_.title
                                                          : options_.preview      ? kPreviewTitle
                                                                                  : kDefaultTitle,
                                                 .ok = options_.isOK,
                                                 .onOk = accept,
                                                 .cancel = options_.isCancel,
                                                 .onCancel = options_.onCancel,
                                                 .close = options_.isClose,
                                                 .onClose = [this] { notifyClosed(); }});
  if (options_.titleBitmap) alert->setTitle(options_.titleBitmap);
  alert->closeCompleteFun = options_.closeComplete;
  listen(alert, PAlertPanel::ALERT_SHOW_COMPLETE, [this] { dialogShown(); });
  alert_ = alert;
  return alert;
}

void CAwardShow::dialogShown() {
  // Set even where no tap closes the dialog, because the award button's handler needs it as well.
  open_ = true;
  if (!closesOnTap()) return;
  listen(Stage::get(), Mouse::kClick, [this] {
    // The empty places of a last row count as cells too: with four drops, a tap right of the
    // fourth closes nothing.
    if (!cellArea().contains(mouse())) closeAndContinue();
  });
}

// Read from the cells' present position, so it stays right after the explanation has moved them.
Rect CAwardShow::cellArea() const {
  const Size block = blockSize(drops_.size());
  return {cells_->x(), cells_->y(), block.width, block.height};
}

bool CAwardShow::hasAwardButton() const { return ConfigManager::areaLan == kAreaKorea && options_.isAdd; }

// A tap on the close button is also a tap beside the cells.
void CAwardShow::notifyClosed() {
  // The handler is taken out before it is called, so a second way out, or one that the handler
  // itself sets off, finds nothing left to run.
  if (const Action onClose = std::exchange(options_.onClose, {})) onClose();
}

void CAwardShow::closeAndContinue() {
  // Ignores a press on the award button before the opening has finished, and any further tap once
  // closing has begun.
  if (!std::exchange(open_, false)) return;
  alert_->close();
  notifyClosed();
  std::vector<int> teachers;
  for (const DropRecord& drop : drops_) {
    if (drop.type == DropRecord::kTeacher) teachers.push_back(drop.id);
  }
  // Comes after `onClose`, so the caller has dealt with the closing before the friendship panel is
  // asked for.
  if (!teachers.empty()) AwardDropPanel::makeFriends(teachers);
}
