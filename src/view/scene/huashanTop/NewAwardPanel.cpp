/*
 * Builds the rank-award dialog: a scrolling list with one row per band, a popup with the awards of
 * a single band, and a foot with the player's own box and the receive button. The panel lays out
 * its fixed parts first and then asks the server for the bands; showBands fills in the rows and
 * the player's box from the answer. The row background loads separately and is shared through a
 * static, so the picture and the bands may arrive in either order. Clicking an award icon opens
 * the popup, and receiving marks the awards as taken on the ladder scene.
 */
#include "view/scene/huashanTop/NewAwardPanel.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/huashanTop/HuashanTop.h"
#include "view/scene/huashanTop/LfPanel.h"
#include "view/scene/huashanTop/NewAwardItem.h"
#include "view/scene/huashanTop/NewAwardPanelAlert.h"
#include "view/scene/huashanTop/NewAwardPanelAlertItem.h"

// Null until the picture has loaded, so a reader has to allow for a missing background.
Ref<BitmapData> NewAwardPanel::rowBackground;

namespace {

constexpr int kRangeText = 41293;
constexpr Size kDialog{870, 600}, kRow{795, 72};
// Rows are 72 high, so a pitch of 80 leaves a gap of 8 between them.
constexpr double kRowPitch = 80;

Ref<Bitmap> sheetPicture(const std::string& name) {
  return HuashanTop::getInstance().bigImages->getBitmap("main/" + name);
}

}  // namespace

int NewAwardPanel::playerBox(const Value& bands, int curBox) {
  // The first band with a matching id wins.
  for (const Value& band : bands) {
    if (band["id"].toInt() == curBox) return band["box_type"].toInt();
  }
  return 0;
}

NewAwardPanel::NewAwardPanel() : RSprite(true) {
  HuashanTop& scene = HuashanTop::getInstance();
  rowBackground = nullptr;
  add<PSwfBitmap>("assets/images/img/bg_item_1.png", 0, 0, [this](PSwfBitmap& picture) {
    // The loaded picture is only the source from which the row-sized bitmap is cut, so it stays
    // hidden itself.
    picture.setVisible(false);
    rowBackground = RTools::getGrid9BitmapData(picture.bitmapData(), kRow.width, kRow.height, Padding(26));
    // Rows that came first take it now, beneath their content.
    if (!rows_) return;
    for (const auto& row : rows_->children()) {
      if (const auto item = row.as<Sprite>()) item->addChildAt(make<Bitmap>(rowBackground), 0);
    }
  });
  addChild(sheetPicture("导航"), {30, 60});
  add<PGrid9Panel>(810, 380, "img_guid9_7")->setPosition(30, 100);
  rows_ = make<RSprite>(true);
  addChild(make<RVScrollBar>(35, 105, 800, 370, rows_, true));
  const auto user = addImage({28, 486}, "assets/images/img/bg_user.png");
  user->setSize(814, 74);
  const auto last = addChild(sheetPicture("lastTxt"), {60, 508});
  addAt<CBmpNumEasy>({last->bounds().right() + 8, 512}, scene.data["last_rank"].toInt(), 0);
  box_ = addChild(make<Bitmap>(), {380, 492});
  boxName_ = addChild(make<Bitmap>(), {460, 506});
  receive_ = addAt<PBmpButton>({680, 496}, scene.bigImages, "main/awardBtn_", [this] { receive(); });
  // receive() sets isGetAward on the scene, so a panel opened again afterwards starts with the
  // button off.
  receive_->setEnabled(!scene.isGetAward);
  RCircleLoading::send(kBands, {playerId()}, {.success = guard([this](const Value& content) { showBands(content); })});
  const auto dialog = PAlertPanel::showMyPanel(kDialogType, this, kDialog.width, kDialog.height,
                                               {.title = "assets/images/img/title_award.png", .open = false});
  dialog->autoShow();
}

void NewAwardPanel::dispose() {
  RSprite::dispose();
  // The bitmap is static and would otherwise outlive the panel.
  rowBackground = nullptr;
  rows_ = nullptr;
}

void NewAwardPanel::showBands(const Value& bands) {
  // Closing with the ladder, the dialog fades out after the ladder's sheet, which the rows draw from, has gone.
  if (!HuashanTop::getInstance().bigImages) return;
  int i = 0;
  for (const Value& band : bands) {
    const auto row = rows_->addChild(make<NewAwardItem>(), {0, kRowPitch * i++});
    row->initPanel(InfoHuashanTopRank(band));
  }
  // A strip one pixel wide stretches the content one pitch past the last row: with 5 bands the
  // last row starts at 320, i ends at 5 and the strip is 480 high.
  rows_->graphics().fillRect({0, 0, 1, kRowPitch * (i + 1)}, 0, 0);
  // Without a matching band the box is 0, and the two pictures below are looked up as box_0 and
  // txt_0.
  const int box = playerBox(bands, HuashanTop::getInstance().data["cur_box"].toInt());
  box_->setBitmapData(HuashanTop::getInstance().bigImages->getBitmapData(concat("main/awardList/box_", box)));
  boxName_->setBitmapData(HuashanTop::getInstance().bigImages->getBitmapData(concat("main/awardList/txt_", box)));
}

// Only the button is reached through guard, since it belongs to this panel. Showing the awards and
// updating the scene use nothing of the panel, so they do not depend on it still being open.
void NewAwardPanel::receive() {
  RCircleLoading::send(kReceive, {playerId()},
                       {.success = [button = guard([this] { receive_->setEnabled(false); })](const Value& content) {
                         // An answer that is no list, or an empty one, shows no awards but still
                         // counts as received.
                         if (content.isList() && !content.empty()) CAwardShow::show(DropList(content));
                         button();
                         HuashanTop& scene = HuashanTop::getInstance();
                         scene.isGetAward = true;
                         if (scene._lfPanel) scene._lfPanel->_texiao->update(false);
                       }});
}

void NewAwardItem::initPanel(const InfoHuashanTopRank& range) {
  // When the background is still loading the row goes without it, and the picture's callback in
  // NewAwardPanel inserts it at index 0 later.
  if (NewAwardPanel::rowBackground) addChild(make<Bitmap>(NewAwardPanel::rowBackground));
  // The band of ranks 1 to 3 has a picture of its own; other bands get their two ranks as text.
  if (range.fromRank == 1 && range.toRank == 3) {
    addChild(sheetPicture("awardList/index_1"), {40, 12});
  } else {
    addLabel({10, 22}, Lan::t(kRangeText, range.fromRank, range.toRank),
             {.color = 0x530E06, .size = 22, .width = 160, .align = TextAlign::Center});
  }
  addChild(sheetPicture(concat("awardList/box_", range.boxType)), {190, 6});
  addChild(sheetPicture(concat("awardList/txt_", range.boxType)), {260, 22});
  for (size_t k = 0; k < range.awardList.size(); ++k) {
    // Icons stand 70 apart from x 400, so the third award is at 540.
    const auto icon =
        addAt<ItemDropDataBox>({400 + 70.0 * k, 2}, DropRecord(range.awardList[k].award), 0, 0, 2, false, false);
    // The handler keeps its own copy, because range refers to a temporary that showBands creates
    // for this call only.
    const InfoHuashanTopRank band = range;
    listen(icon, Mouse::kClick, [band] { make<NewAwardPanelAlert>(band); });
  }
}

// Lays the awards out in two columns, 375 apart, filling each row from left to right: award 3 has
// column 1 and row 1, so it lands at {405, 180}.
NewAwardPanelAlert::NewAwardPanelAlert(const InfoHuashanTopRank& range) : RSprite(true) {
  const int count = static_cast<int>(range.awardList.size());
  for (int k = 0; k < count; ++k) {
    addChild(make<NewAwardPanelAlertItem>(range.awardList[k]), {30 + 375.0 * (k % 2), 70 + 110.0 * (k / 2)});
  }
  // Five awards give (5 - 1) / 2 = 2, so the last row is at 290 and the dialog is 520 high. With
  // no awards, -1 / 2 truncates to 0 and the height is that of a single row, 300.
  const double lastRowTop = 70 + 110.0 * ((count - 1) / 2);
  const auto dialog = PAlertPanel::showMyPanel(kDialogType, this, 750, static_cast<int>(lastRowTop + 230),
                                               {.title = "assets/images/img/title_award.png", .ok = true});
  (void)dialog;
}

std::string NewAwardPanelAlertItem::amountText(const InfoHuashanTopRankAward& award) {
  const std::string low = RTools::numToWanYi(award.minNum, 10000);
  // A maximum that is not above the minimum, such as 0 against 5, gives the single amount instead
  // of a range.
  return award.maxNum > award.minNum ? concat(low, "-", RTools::numToWanYi(award.maxNum, 10000)) : low;
}

NewAwardPanelAlertItem::NewAwardPanelAlertItem(const InfoHuashanTopRankAward& award) : RSprite(true) {
  const DropRecord record(award.award);
  const auto icon = addAt<ItemDropDataBox>({}, record, 0, 0, 3, true, record.type != "user");
  // An icon may have no item data; the label is then empty and takes colour grade 1.
  const std::string name = icon->itemData() ? icon->itemData()->name : "";
  const int colors = icon->itemData() ? icon->itemData()->colors : 1;
  addLabel({100, 10}, escapeHtml(name), {.color = RTools::getTFColor(colors), .size = 22});
  addAt<CBmpNumEasy>({100, 50}, 0, 0)->updateTxt(amountText(award));
}
