/*
 * Builds the bid dialog and turns a chosen count of steps into an amount of merit. `setData` reads
 * the merit once, and both the chooser's upper end and the footer's figures follow from that
 * value. Each move of the chooser reaches the footer through `changed`; the confirm button passes
 * the amount to the caller's handler, which does the sending.
 */
#include "view/ui/xiangyangkillaward/BidderShow.h"

#include <algorithm>
#include <cmath>

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/XiangyangKillAwardUI.h"

namespace xiangyangkillaward {

namespace {

constexpr int kWidth = 629;
constexpr int kHeight = 478;
constexpr Point kIconAt{70, 66};
constexpr Point kNameAt{180, 90};
constexpr Point kPriceLabelAt{70, 162};
constexpr Point kChooserAt{14, 192};
constexpr Point kHintAt{180, 128};
constexpr Point kFooterAt{170, 296};
constexpr double kConfirmY = 396;
constexpr int kIconClass = 4;

}  // namespace

BidderShow::BidderShow(int type) : RSprite(true), type_(type) {}

void BidderShow::setData(const Value& item, ConfirmHandler onConfirm) {
  onConfirm_ = std::move(onConfirm);
  merit_ = XiangyangKillAwardUI::getInstance().gongxun();
  // Whole steps only: 250 merit allows 2, a bid of 200. The floor of 1 keeps the range 1 to
  // `highest_` valid when the merit is below one step.
  highest_ = std::max(1, merit_ / kStep);
  const auto& sheet = XiangyangKillAwardUI::getInstance()._bigImages();
  const int id = item["id"].toInt();
  addAt<ItemMatterIDBox>(kIconAt, id, 0, 0, kIconClass);
  if (const auto matter = getTb<MatterTb>(id)) {
    addLabel(kNameAt, escapeHtml(matter->name()), {.color = RTools::getTFColor(matter->colors), .size = 26});
  }
  addPicture(kPriceLabelAt, sheet, "竞标价格");
  chooser_ = addAt<LfRtSeletPanel>(kChooserAt, 1, highest_, [this](double count) { changed(count); });
  addPicture(kHintAt, sheet, "提示");
  footer_ = addAt<LfRtBotPanel>(kFooterAt, LfRtBotPanel::kMerit);
  changed(1);
  const auto confirm = add<PBmpButton>(sheet, type_ == kRaise ? "加价" : "竞价", [this] {
    // The cast drops a fraction just as `changed` does, so a count of 2.7 bids the 200 that the
    // footer shows.
    const int amount = static_cast<int>(std::clamp<double>(chooser_->num_curr(), 1, highest_)) * kStep;
    // Handler and dialog are copied to locals first: the handler may run code that ends this
    // window, and nothing after it touches a member.
    const ConfirmHandler onConfirm = onConfirm_;
    const auto dialog = dialog_.lock();
    if (onConfirm) onConfirm(amount);
    if (dialog) dialog->close();
  });
  confirm->setPosition((kWidth - confirm->width()) / 2, kConfirmY);
  const auto dialog = PAlertPanel::showPanel(this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet->getBitmap("竞标"));
  dialog->autoShow();
  dialog_ = dialog;
}

void BidderShow::changed(double count) {
  const int shown = static_cast<int>(std::clamp<double>(std::floor(count), 1, highest_));
  // With 60 merit one step costs more than there is, so the rest shows 0 and not -40.
  footer_->updateNum(shown * kStep, std::max(0, merit_ - shown * kStep));
}

}  // namespace xiangyangkillaward
