/*
 * Lays out a short notice once its picture sheet has loaded, and then shows it as a dialog. The
 * constructor only stores the furnace and the piece and asks for the sheet; open() does the rest
 * from the callback. The one button closes the dialog through FurnaceDialog.
 */
#include "view/scene/supersuit/alert/JiazhuOkAlert.h"
#include "platform/data/Strings.h"

#include "core/Lan.h"
#include "model/item/InfoForgeMatter.h"
#include "model/tb/TbResourceManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/DialogSheet.h"
#include "view/scene/supersuit/com/FurnaceDialog.h"
#include "view/scene/supersuit/model/HuoluData.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/supersuit/5";
constexpr int kJoined = 1000004;
constexpr Size kDialog{550, 440};
constexpr double kMiddle = kDialog.width / 2;
constexpr double kMargin = 30;
constexpr double kTitleY = 80;
constexpr double kNamesY = 125;
constexpr double kIconY = 180;
constexpr int kIconStyle = 4;
constexpr double kButtonY = 345;

}  // namespace

JiazhuOkAlert::JiazhuOkAlert(Ref<HuoluData> furnace, Ref<InfoForgeMatter> piece)
    : RSprite(true), furnace_(std::move(furnace)), piece_(std::move(piece)) {
  sheet_ = DialogSheet::open(*this, kSheet, [this] { open(); });
}

void JiazhuOkAlert::open() {
  addLabel({kMiddle, kTitleY}, Lan::t(kJoined),
           {.color = 0x165B9B, .size = 30, .bold = true, .align = TextAlign::Center});
  // A piece without a template leaves the name empty, and the line then starts with the dot.
  const std::string pieceName = piece_->matterTb ? piece_->matterTb->name() : "";
  addLabel(
      {kMargin, kNamesY}, concat(pieceName, "•", furnace_->name),
      {.color = 0xE60000, .size = 34, .bold = true, .width = kDialog.width - 2 * kMargin, .align = TextAlign::Center});
  const auto frame = addPicture({}, sheet_, "iconBG");
  // Adding half the height puts the frame's top edge at y = 180, whatever the size of the picture.
  frame->centerOn({kMiddle, kIconY + frame->height() / 2});
  // Read after the centring, because the icon and the suit's label are both placed from this
  // corner.
  const Point corner = frame->position();
  // The template's row, without the instance's suit: the furnace's label says which suit it has joined.
  addAt<ItemMatterTbBox>(corner + Point(8, 8), getTb<MatterTb>(piece_->systemID), 0, 0, kIconStyle, false);
  addImage(corner, concat("assets/images/img/img_tz_", furnace_->node, ".png"));
  // The handler reads dialog_ when pressed, so the button can be made before the dialog is opened
  // below.
  const auto ok = add<PSwfLoaderButton>(StatePaths::numbered("assets/images/button/btn_bigSure", ".png"),
                                        [this] { FurnaceDialog::close(*this, dialog_); });
  ok->centerOn({kMiddle, kButtonY});
  dialog_ = FurnaceDialog::open("jiazhuokAlert", *this, kDialog, sheet_, "title");
}
