/*
 * Offers the pieces that can be infused, one list for each tab. After the sheet has loaded, open()
 * builds the frame, the scroller and the tabs, opens the dialog and switches to the first tab.
 * Each switch goes through showList(), which throws the old rows away and builds new ones. A row's
 * button ends in choose(), which passes the piece on and closes the dialog.
 */
#include "view/scene/supersuit/alert/ZhuangbeiJiazhuAlert.h"

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/DialogSheet.h"
#include "view/scene/supersuit/com/FurnaceDialog.h"
#include "view/ui/dizi/widgets/ZhenweiTab.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/supersuit/4";
constexpr Size kDialog{950, 610};
constexpr Size kRow{770, 115};
constexpr Size kStarBox{395, 90};
constexpr Point kFrameAt{125, 50};
constexpr Size kFrame{800, 525};
constexpr Point kScrollAt{135, 65};
constexpr Size kScroll{780, 495};
constexpr double kRowPitch = 120;
constexpr int kLeastRows = 5;
constexpr Point kTabsBackAt{18, 50};
constexpr Point kTabsAt{25, 62};
constexpr double kTabPitch = 125;

struct Tab {
  const char* type;
  const char* normal;
  const char* chosen;
  int openLevel;
};

// The order matters: a tab's place in this table is the index of its list in lists_, so "tab3"
// shows list 2. Reordering the tabs means reordering the lists as well.
constexpr Tab kTabs[] = {
    {"tab1", "坤1", "坤2", 0},
    {"tab2", "坎1", "坎2", 16},
    {"tab3", "震1", "震2", 28},
    {"tab4", "未装备01", "未装备02", 0},
};

}  // namespace

ZhuangbeiJiazhuAlert::ZhuangbeiJiazhuAlert(Lists lists, ItemZhuangbei::Choice onChoose)
    : RSprite(true), lists_(std::move(lists)), onChoose_(std::move(onChoose)) {
  sheet_ = DialogSheet::open(*this, kSheet, [this] { open(); });
}

void ZhuangbeiJiazhuAlert::open() {
  rowBackground_ = RTools::getGrid9BitmapData(sheet_->getBitmapData("bg_item"), kRow.width, kRow.height, Padding(20));
  starBox_ = RTools::getGrid9BitmapData(sheet_->getBitmapData("星级BG"), kStarBox.width, kStarBox.height, Padding(20));

  FurnaceDialog::addInnerFrame(*this, kFrameAt, kFrame);
  rows_ = make<RSprite>(true);
  scroller_ = addAt<SVSimpleScroll>(kScrollAt, kScroll.width, kScroll.height, rows_);
  addPicture(kTabsBackAt, sheet_, "左侧阵位标签BG");
  tabs_ = addAt<ZhenweiTab>(kTabsAt, [this](const std::string& tab) { showList(tab); });
  const auto locked = sheet_->getBitmapData("锁定");
  // The tabs stand one below the other, at y = 0, 125, 250 and 375.
  for (int i = 0; const Tab& tab : kTabs) {
    tabs_->addTabItem(sheet_->getBitmapData(tab.normal), sheet_->getBitmapData(tab.chosen), locked, 0, kTabPitch * i++,
                      tab.type, tab.openLevel);
  }
  dialog_ = FurnaceDialog::open("rongluupdatealert", *this, kDialog, sheet_, "278弹框头部");
  // Comes last because showList() needs rows_ and scroller_.
  tabs_->switchTab(kTabs[0].type);
}

void ZhuangbeiJiazhuAlert::showList(const std::string& tab) {
  rows_->discardChildren();
  // A name that is not in the table gives 4, one past the last tab. With four lists or fewer that
  // counts as no list, and the view stays empty with a height of 0.
  const auto which = std::ranges::find(kTabs, tab, &Tab::type) - std::begin(kTabs);
  if (!lists_ || which >= std::ssize(*lists_)) return scroller_->updateContentHeight(0, 0, false);
  const auto& pieces = (*lists_)[which];
  // At least five rows are drawn: three pieces give two empty rows and a height of 5 * 120 = 600,
  // seven pieces give 840.
  const int count = std::max<int>(std::ssize(pieces), kLeastRows);
  for (int i = 0; i < count; ++i) {
    const auto piece = i < std::ssize(pieces) ? pieces[i] : nullptr;
    rows_->addAt<ItemZhuangbei>({0, i * kRowPitch}, rowBackground_, starBox_, sheet_, piece,
                                [this](const Ref<InfoForgeMatter>& chosen) { choose(chosen); });
  }
  scroller_->updateContentHeight(count * kRowPitch, 0, false);
}

void ZhuangbeiJiazhuAlert::choose(const Ref<InfoForgeMatter>& piece) {
  // The caller gets the piece before the dialog starts to close.
  onChoose_(piece);
  FurnaceDialog::close(*this, dialog_);
}
