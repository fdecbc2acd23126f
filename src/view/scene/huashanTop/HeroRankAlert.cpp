/*
 * Lays the ranking out as a paged list inside a dialog, with rows that draw themselves from the
 * record they hold. The constructor builds the frame, fills the list and then shows the dialog,
 * while render() rebuilds a row from nothing. Pictures come from the sheet that HuashanTop holds,
 * so the scene must have loaded it first.
 */
#include "view/scene/huashanTop/HeroRankAlert.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/huashanTop/HuashanTop.h"
#include "view/scene/huashanTop/ItemHeroRank.h"
#include "view/scene/huashanTop/LadderRecords.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace {

constexpr PageLayout kPage{1, 5, {750, 72}, {745, 350}};
constexpr Size kDialog{790, 520}, kFrame{760, 380}, kRow{740, 65};

}  // namespace

ItemHeroRank::ItemHeroRank() { setMouseEvent(true); }

// Clearing comes before the null check, so a row without a record ends up blank instead of keeping
// its former content.
void ItemHeroRank::render() {
  disposeChildren();
  if (isNull()) return;
  const auto& sheet = HuashanTop::getInstance().bigImages;
  addChild(make<Bitmap>(
      RTools::getGrid9BitmapData(sheet->getBitmapData("hero/bg_item"), kRow.width, kRow.height, Padding(20))));
  const Value row = data();
  const int rank = row["rank"].toInt();
  // Ranks 1 to 3 have pictures, hero/num_1 to hero/num_3; any other rank is written as a number.
  if (rank >= 1 && rank < 4) {
    addPicture({40, 6}, sheet, concat("hero/num_", rank));
  } else {
    addLabel({20, 12}, concat(rank),
             {.color = 0x530E06, .size = 36, .bold = true, .width = 100, .align = TextAlign::Center});
  }
  const int uid = row["uid"].toInt();
  // The player's uid travels in the link itself, so the tap handler needs nothing from the row.
  // The label starts at 170 and is 220 wide, ending at 390, ten short of the level at 400.
  const auto name =
      addLabel({170, 18},
               concat("<u><a href='event:", uid, "'>",
                      RTools::plainInColor(row["zm_name"].toString(),
                                           RTools::getHTMLColor(RTools::getLevelGrade(row["level"].toInt()))),
                      "</a></u>"),
               // As far as the level's column, less a gap.
               {.size = 24, .width = 220, .links = true});
  bindLinkTap(
      *name,
      [](const std::string& target) {
        // The target comes back as text; a uid of 0 or below opens no card.
        if (const int id = Value(target).toInt(); id > 0) ShowPlayerMsg::open(id);
      },
      Axis::horizontal());
  addLabel({400, 18}, concat(row["level"].toInt()), {.color = 0x530E06, .size = 24});
  addAt<CBmpNumEasy>({540, 16}, 0, 8)->updateTxt(RTools::numToWanYi(row["battle_point"].toNumber()));
}

HeroRankAlert::HeroRankAlert(const Value& rows) : RSprite(true) {
  const auto& sheet = HuashanTop::getInstance().bigImages;
  addChild(make<Bitmap>(RTools::getGrid9BitmapData(sheet->getBitmapData("hero/bg_scale9"), kFrame.width, kFrame.height,
                                                   Padding(15))),
           {15, 90});
  addPicture({20, 56}, sheet, "hero/title_nav");
  const auto panel = addAt<RPageMovePanel<ItemHeroRank>>({22, 100}, kPage);
  panel->openPageText(true, -20);
  // Null rows are dropped first, so they take up no place on a page.
  panel->setData(presentRows(rows));
  // Created unopened so that the title is in place before autoShow() brings the dialog up.
  const auto dialog = PAlertPanel::showMyPanel(kDialogType, this, kDialog.width, kDialog.height, {.open = false});
  dialog->setTitle(sheet->getBitmap("hero/title"));
  dialog->autoShow();
}
