/*
 * Builds a count dialog in steps: the constructor opens the dialog around the content, then the
 * subclass adds the chooser and perhaps the footer. addFooter takes its place and its first count
 * from the chooser, so addChooser must run before it.
 */
#include "ui/alert/CountDialog.h"

#include "platform/data/Numbers.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/chooser/LfRtCancelOk.h"
#include "ui/chooser/LfRtSeletPanel.h"

namespace {

constexpr int kChooserX = 20;
constexpr Point kFooterFromChooser{180, 120};

}  // namespace

CountDialog::CountDialog(const std::string& titlePath, int height) : RSprite(true) {
  // The chooser is read when OK is tapped, since it does not exist yet at this point.
  add<LfRtCancelOk>(kWidth, height, [this] { confirm(toInt(chooser_->num_curr())); }, [this] { forceClose(); });
  dialog_ = PAlertPanel::showMyPanel("oneKeyUserAlert", this, kWidth, height, {.title = titlePath});
}

void CountDialog::close() {
  if (dialog_) dialog_->close();
}

void CountDialog::forceClose() {
  if (dialog_) dialog_->forceClose();
}

void CountDialog::addChooser(double y, int lowest, int highest) {
  chooser_ = addAt<LfRtSeletPanel>({kChooserX, y}, lowest, highest);
  chooser_->updateImgTipsURL("assets/images/img/youhua/comMax_continueNum.png", 10);
}

void CountDialog::addFooter(int resource, double unitPrice, double held) {
  const auto footer = addAt<LfRtBotPanel>(chooser_->position() + kFooterFromChooser, resource);
  // With a price of 20 and 100 held, a count of 3 shows a cost of 60 and 40 left.
  chooser_->onChange = [=](double count) { footer->updateNum(count * unitPrice, held - count * unitPrice); };
  // Fills the footer for the starting count, before the player has changed anything.
  chooser_->onChange(chooser_->num_curr());
}
