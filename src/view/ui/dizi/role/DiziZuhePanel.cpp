/*
 * Shows the bonuses as rows in an upper scrolling box and the remarks in a lower one. The
 * constructor builds the frame once; show() then clears the rows and fills both boxes anew for the
 * disciple given. Each scroller is updated after its content has changed. addBonuses decides which
 * combination rows are in force, and addRow draws a row for those as well as for the trait.
 */
#include "view/ui/dizi/role/DiziZuhePanel.h"

#include "core/ColorManager.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "ui/base/RFilter.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/rtools/Icons.h"
#include "ui/scroll/RVScrollBar.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/role/DiziRemarks.h"

namespace {

constexpr Point kBonusBoxAt{9, 6};
constexpr Size kBonusBox{380, 370};
constexpr Rect kBonusWindow{21, 68, 360, 295};
// Placed from the box above: 6 + 370 + 7 puts it at y 383, and its window at 401. A change to
// kBonusBox moves both.
constexpr Point kRemarkBoxAt{2, kBonusBoxAt.y + kBonusBox.height + 7};
constexpr Size kRemarkBox{395, 165};
constexpr Rect kRemarkWindow{20, kRemarkBoxAt.y + 18, 360, 130};
constexpr double kRowGap = 10;
constexpr int kBonusLevel = 16;

}  // namespace

DiziZuhePanel::DiziZuhePanel() : RSprite(true), rows_(make<RSprite>(true)) {
  const auto scroller = [this](const Rect& window, Ref<Sprite> content) {
    return add<RVScrollBar>(window.x, window.y, window.width, window.height, content);
  };
  const double middle = kBonusBoxAt.x + kBonusBox.width / 2;
  addAt<GridBitmapShape>(kBonusBoxAt, diziSheet().getBitmapData("else/bg_item"), kBonusBox, Padding(20));
  addPicture({}, diziSheet(), "弟子信息/title_bonds")->centerOn({middle, 40});
  noCombinations_ = addPicture({}, diziSheet(), "else/img_no_bonds");
  noCombinations_->centerOn({middle, 250});
  rowScroller_ = scroller(kBonusWindow, rows_);

  addAt<GridBitmapShape>(kRemarkBoxAt, diziSheet().getBitmapData("else/bg_talk"), kRemarkBox);
  const auto page = make<RSprite>(true);
  remarks_ =
      page->addLabel({}, "", {.color = ColorManager::TXT_COLOR_BLACK, .width = kRemarkWindow.width, .wrap = true});
  remarks_->setMouseEnabled(true);  // It is the handle by which the page is dragged.
  remarkScroller_ = scroller(kRemarkWindow, page);
}

void DiziZuhePanel::show(Arg<const InfoDiziNpc> disciple) {
  revealSideView(*this);
  rows_->disposeChildren();
  noCombinations_->setVisible(false);
  if (!disciple) return;
  remarks_->setHtml(diziRemarks(*disciple));
  remarkScroller_->update();

  // The trait is drawn in colour whatever the level or the cache says.
  if (disciple->special_buff_id > 0) addRow(disciple->special_buff_id, true);
  // Below level 16 no combination rows are added, and the picture for having none stays hidden
  // too.
  if (UserDataManager::getInstance().level >= kBonusLevel) addBonuses(*disciple);
  // The fill takes its height from the rows, so it must follow the last addRow.
  rows_->graphics().fillRect({0, 0, kBonusWindow.width, rows_->height()}, 0, 0);
  rowScroller_->update();
}

void DiziZuhePanel::addBonuses(const InfoDiziNpc& disciple) {
  // This looks at the combination list alone, so the picture can show together with a trait row.
  noCombinations_->setVisible(disciple.dizi_buff.empty());
  std::map<int, bool> inForce;
  if (disciple.type != InfoDiziNpc::kSectLeader) {
    inForce = DiziDataManager::getInstance().parseBuffByDiziID(disciple.npcID);
  }
  // An id missing from the map reads as false and its row turns grey. For a sect leader the map
  // stays empty, so all his combination rows are grey.
  for (const int id : disciple.dizi_buff) addRow(id, inForce[id]);
}

void DiziZuhePanel::addRow(int buffId, bool inForce) {
  const auto buff = getTb<BuffTb>(buffId);
  if (!buff) return;
  // The first row starts at 0, each later one kRowGap below what rows_ already holds. An id
  // without a table row returns before this and leaves no gap.
  const auto row = rows_->addAt<RSprite>({0, rows_->numChildren() > 0 ? rows_->height() + kRowGap : 0});
  row->addPicture({34, 0}, diziSheet(), "role/bg_mo");
  row->addChild(RTools::getBuffIconByIconId(buff->icon_id, 2, 3));
  row->addLabel({70, 1}, RTools::changeToHtmlTxt(buff->name()),
                {.color = ColorManager::TXT_COLOR_YELLOW, .bold = true});
  row->addLabel({0, 35}, RTools::changeToHtmlTxt(buff->description()),
                {.color = ColorManager::TXT_COLOR_RED, .size = 18, .width = 350, .wrap = true});
  if (!inForce) row->setFilter(RFilter::COLOR_MATRIX_BW);
}
