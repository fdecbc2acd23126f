/*
 * Lays out the first kill in a column on the left, and on the right a box of five rows that two
 * tabs refill. The constructor takes over the whole answer as `info_`, and the tabs only choose
 * which of its two lists `showRows` draws, so changing tabs asks the server for nothing. Without a
 * first kill a note stands in place of both parts, and the tabs then change nothing.
 */
#include "view/scene/story/gonglue/BossGoneluePanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/scene/story/gonglue/BossGonglueBar.h"

namespace {

constexpr uint32_t kNobodyYetText = 6008;
constexpr Point kBoxAt{290, 138};
constexpr Point kTabsAt{322, 84};
constexpr double kTabPitch = 270;
constexpr size_t kRowCount = 5;
constexpr double kRowPitch = 74;
constexpr Point kHeadAt{106, 190};
constexpr Point kIconInset{12, 12};
constexpr double kColumnX = 38;
constexpr double kColumnWidth = 240;

}  // namespace

BossGoneluePanel::BossGoneluePanel(Ref<CBigImages> sheet, InfoGongluePanel info)
    : RSprite(true), sheet_(std::move(sheet)), info_(std::move(info)) {
  addAt<PGrid9BasicPanel>(kBoxAt, 594, 370, Padding(10), "assets/images/img/img_guid9_7.png", "img_guid9_7");
  addPicture({kColumnX, kTabsAt.y}, sheet_, "首杀");
  // Must exist before the tabs, whose handler fills it, and is added after the box so that the
  // rows lie on top of it.
  rows_ = addAt<RSprite>(kBoxAt + Point(7, 3), true);

  const auto tabs = addAt<RTabListPanel>(
      kTabsAt, [this](const std::string& tab) { showRows(tab == "tab1" ? info_.zuijin : info_.power); });
  tabs->addTabBitmapData(sheet_->getBitmapData("最近5场02"), sheet_->getBitmapData("最近5场01"), "tab1", 0, 0);
  tabs->addTabBitmapData(sheet_->getBitmapData("战力最低2"), sheet_->getBitmapData("战力最低1"), "tab2", kTabPitch, 0);
  tabs->selectTabType("tab1");

  if (info_.shousha) {
    addFirstKill(*info_.shousha);
    showRows(info_.zuijin);
  } else {
    addLabel({0, 200}, Lan::t(kNobodyYetText),
             {.color = ColorManager::TXT_COLOR_BLACK,
              .width = kSize.width,
              .align = TextAlign::Center,
              .outline = RFilter::BORDER_WHITE});
  }
}

// The order of the calls is the order of the layers: frame, then icon, then the cover that lies
// over the icon's edges. The icon sits at the frame's corner plus the inset, 106 + 12 = 118 across
// and 190 + 12 = 202 down.
void BossGoneluePanel::addFirstKill(const InfoGonglueBattle& battle) {
  addPicture({kColumnX, kBoxAt.y}, sheet_, "图");
  addPicture(kHeadAt, sheet_, "角色大头像分颜色红");
  addImage(kHeadAt + kIconInset, concat("assets/images/icon/npc_icons/", battle.zm_icon, ".png"));
  addPicture(kHeadAt, sheet_, "角色大头像分颜色红遮");
  const auto addLine = [this](double y, const std::string& text, uint32_t color) {
    addLabel({kColumnX, y}, escapeHtml(text), {.color = color, .width = kColumnWidth, .align = TextAlign::Center});
  };
  addLine(315, battle.zm_name, BossGonglueBar::kNameColor);
  addLine(352, battle.timestamp, BossGonglueBar::kTimeColor);
  // The handler copies the id, so it does not depend on `battle` staying where it is.
  addAt<PBmpButton>({88, 420}, sheet_, "战报0", [id = battle.report_id] { BossGonglueBar::replay(id); });
}

void BossGoneluePanel::showRows(const std::vector<InfoGonglueBattle>& battles) {
  // Keeps the box empty under the note, whichever tab is tapped.
  if (!info_.shousha) return;
  rows_->disposeChildren();
  for (size_t i = 0; i < kRowCount; ++i) {
    // The number of rows is fixed: with three battles the rows 3 and 4 get null and are drawn
    // empty, and battles after the fifth are not shown. The last row starts at 4 * 74 = 296.
    rows_->addAt<BossGonglueBar>({0, i * kRowPitch}, *sheet_, i < battles.size() ? &battles[i] : nullptr);
  }
}
