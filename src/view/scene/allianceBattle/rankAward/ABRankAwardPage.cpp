/*
 * Builds one ranking tab on show from the battle's end award: a heading picture, a scrolled list
 * whose rows the subclass adds, and a hint picture. While the manager, the award or the sheet is
 * missing nothing is built and the flag stays clear, so a later show can try again. dispose clears
 * the flag, which lets the page be built anew.
 */
#include "view/scene/allianceBattle/rankAward/ABRankAwardPage.h"

#include "ui/rtools/Display.h"
#include "ui/scroll/PScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"
#include "view/scene/allianceBattle/rankAward/ABRankAward.h"

namespace {

constexpr double kListY = 46, kHintGap = 8, kCellWidth = 200, kRowTextY = 6;

}  // namespace

void ABRankAwardPage::show(Sprite& parent, const Value&) {
  if (shown_) return;
  auto* manager = AllianceBattleScene::getInstance().infoManager();
  const auto& sheet = ABRankAward::getInstane().bigImages;
  if (!manager || !manager->infoBattleEndAward || !sheet) return;
  shown_ = true;
  setMouseEvent(true);
  addPicture({}, sheet, folder_ + "/导航");
  const auto list = make<RSprite>(true);
  list->addChild(RTools::getAlphaSprite(true, kListWidth, kListHeight));
  addRows(*list, *manager->infoBattleEndAward);
  add<PScroll>(0, kListY, kListWidth, kListHeight, list);
  addPicture({0, kListY + kListHeight + kHintGap}, sheet, folder_ + "/小提示");
  parent.addChild(*this);
}

void ABRankAwardPage::addCell(RSprite& list, double x, double y, const std::string& html, bool centred) {
  // A centred cell is 200 wide and starts 100 left of x, so x = 300 spans 200 to 400. A left cell
  // starts at x with width 0.
  list.addLabel({centred ? x - kCellWidth / 2 : x, y + kRowTextY}, html,
                {.color = kRowColor,
                 .size = 22,
                 .width = centred ? kCellWidth : 0,
                 .align = centred ? TextAlign::Center : TextAlign::Left});
}

void ABRankAwardPage::close() {
  removeFromParent();
  dispose();
}

void ABRankAwardPage::dispose() {
  shown_ = false;
  RSprite::dispose();
}
