/*
 * Lists a boss's award as a two-column grid under a scroll bar, inside a simple alert dialog.
 * show() makes the panel and hands it to the dialog; the constructor fills the grid with the drops
 * first and the resources after them, and then gives it to the scroll bar. Each entry asks
 * addCell() for its place, which follows from how many cells the grid already has.
 */
#include "view/scene/story/stage/PanelBossAward.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/drop/DropItem.h"
#include "model/drop/RGetDropItem.h"
#include "model/story/StageResources.h"
#include "model/tb/hero/NPCTb.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/loaders/CImageCache.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/RTextField.h"
#include "ui/tips/CTips.h"

namespace {

constexpr uint32_t kTextBeatBoss = 16022;
constexpr int kWidth = 540;
constexpr int kHeight = 400;
constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;
constexpr int kTitleY = 58;
constexpr Point kHeaderAt{48, 100};
constexpr Rect kWindow{48, 150, 445, 210};
// Two columns make 440, which fits the window's width of 445. Two rows make 220, a little more
// than its height of 210.
constexpr Size kCell{220, 110};
constexpr Point kCaptionAt{90, 26};
constexpr int kLongestName = 5;
// 220 - 90 - 10 = 120 pixels are left for the text to the right of an icon.
constexpr double kCaptionRoom = kCell.width - kCaptionAt.x - 10;
constexpr double kCaptionSize = 24, kSmallestCaption = 20;  // One line below the smaller size takes two of it.

}  // namespace

void PanelBossAward::show(CBigImages& sheet, const NPCTb& boss, const InfoGetStoryData::BossAward& award) {
  const auto dialog =
      PAlertPanel::showSimplePanel("mainLine_boss_award", make<PanelBossAward>(sheet, boss, award), kWidth, kHeight);
  dialog->setTitle(sheet.getBitmap("title_bossAward"));
  dialog->autoShow();
}

PanelBossAward::PanelBossAward(CBigImages& sheet, const NPCTb& boss, const InfoGetStoryData::BossAward& award)
    : RSprite(true), grid_(make<RSprite>(true)) {
  addLabel({0, kTitleY}, Lan::t(kTextBeatBoss, boss.name(), RTools::getHTMLColor(boss.colors)),
           {.color = kInk, .width = kWidth, .align = TextAlign::Center});
  addPicture(kHeaderAt, sheet, "title_award");
  for (const DropRecord& drop : award.drops) addDrop(drop);
  for (const auto& [key, amount] : award.resources) addResource(key, amount);
  add<RVScrollBar>(kWindow.x, kWindow.y, kWindow.width, kWindow.height, grid_, true);
}

RSprite& PanelBossAward::addCell() {
  // The child count serves as the index of the next cell, so the grid must hold nothing but cells.
  // Index 3 gives column 1 and row 1, at x 220, y 110.
  const int index = grid_->numChildren();
  return *grid_->addAt<RSprite>({index % 2 * kCell.width, index / 2 * kCell.height}, true);
}

void PanelBossAward::addDrop(const DropRecord& drop) {
  RSprite& cell = addCell();
  cell.add<ItemMatterIDBox>(drop.id)->openTips();
  // A drop for which no item is found keeps its cell and icon and goes without a name.
  if (const auto item = RGetDropItem::getDropItem(drop)) {
    const LabelStyle style{
        .color = kInk, .size = kCaptionSize, .width = kCaptionRoom, .twoLinesBelow = kSmallestCaption};
    cell.addLabel(kCaptionAt, RTextField::nameWithin(item->name, kLongestName, style), style);
  }
}

void PanelBossAward::addResource(const std::string& key, double amount) {
  const std::string iconPath = StageResources::iconPath(key);
  // Checked before addCell(), so that a resource without an icon leaves no empty cell in the grid.
  if (iconPath.empty()) return;
  RSprite& cell = addCell();
  const auto icon = cell.add<RSprite>(true);
  icon->add<CImageCache>(iconPath);
  CTips::bindingTxt(icon, StageResources::tip(key, amount));
  cell.addAt<CBmpNumEasy>(kCaptionAt, 0)->updateTxt(RTools::numToWan(amount));
}
