/*
 * Shows the disciples who can be picked and hands the chosen one to the caller's handler. The
 * constructor builds the frame and the first list, and open puts the panel on the screen and then
 * offers the tutorial its target. Tab changes and cache events go through showList, which replaces
 * the rows and offers the target again. A pick calls the handler, completes the tutorial steps and
 * discards the panel.
 */
#include "view/ui/dizi/roster/DiziRoleListPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "model/rtools/Lookups.h"
#include "platform/data/Strings.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/effects/PJumpUpDown.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/RowEntrance.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/tab/RTabListPanel.h"
#include "view/guide/GuideManager.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/NowDiziUI.h"
#include "view/ui/dizi/data/DiziDataManager.h"

namespace {

constexpr double kShadeAlpha = 0.8;
constexpr Size kHeaderSize{960, 163};
constexpr Point kCloseAt{875, 14};
constexpr Point kCountAt{660, 30};
constexpr Point kListAt{50, 116};
constexpr Size kListSize{860, 500};
constexpr Point kTabsAt{40, 24};
constexpr int kTabPitch = 220;
constexpr char kOthersTab[] = "btn_1";
constexpr char kCheeringTab[] = "btn_2";

constexpr int kSlidingRows = 6;
constexpr double kSlideDistance = 450;
constexpr Point kHintAt{130, 130};
constexpr Point kHintArrowAt{620, 66};
constexpr int kPickPoint = 202307, kThirdPickPoint = 204010;  // The second fighter's, and the third's.
constexpr Point kArrowIntoButton{56, 46};                     // Just inside the middle of the button's lower edge.
constexpr int kShownRows = static_cast<int>(kListSize.height) / ListRoleBar::kPitch;  // Whole, in the list's window.

}  // namespace

Ref<DiziRoleListPanel> DiziRoleListPanel::open(RosterKind kind, ListRoleBar::PickHandler onPick) {
  // While the constructor runs, the panel has no parent and showList skips the offer, so it is
  // made here once the panel has been added.
  const auto roster = NowDiziUI::getInstance().add<DiziRoleListPanel>(kind, std::move(onPick));
  roster->offerPick();
  return roster;
}

// Beside a row's button the box would lie over the disciple's bonds, and below any row but the last over the next
// row's button: it points up from below at the button of the last row that the window shows, whose foot has room.
void DiziRoleListPanel::offerPick() {
  GuideManager& guide = GuideManager::getInstance();
  // With two rows the target is the second; with more rows than fit, it is the last whole one,
  // since the list starts unscrolled.
  const int shown = std::min(rowCount_, kShownRows);
  if (shown == 0) {
    // An empty list has no button to point at, so targets left from an earlier list are withdrawn.
    guide.withdraw(kThirdPickPoint, *scroller_);
    return guide.withdraw(kPickPoint, *scroller_);
  }
  const Point button = ListRoleBar::kButtonAt + kArrowIntoButton + Point(0, (shown - 1) * ListRoleBar::kPitch);
  // Integer division drops the last two digits, so 202307 is registered under 2023. Both steps
  // share one button, as either may be the one that waits for a pick.
  guide.registerTargets(*this, {{scroller_, kPickPoint / 100, kPickPoint, button, GuideDirection::Up},
                                {scroller_, kThirdPickPoint / 100, kThirdPickPoint, button, GuideDirection::Up}});
}

// rows_ is made in the initializer list because the scroller takes it as its content further down.
DiziRoleListPanel::DiziRoleListPanel(RosterKind kind, ListRoleBar::PickHandler onPick)
    : RSprite(true), kind_(kind), onPick_(std::move(onPick)), rows_(make<RSprite>(true)) {
  graphics().fillRect({0, 0, BasicUI::size.width, BasicUI::size.height}, 0x000000, kShadeAlpha);
  add<PGrid9BasicPanel>(kHeaderSize.width, kHeaderSize.height, Padding(1, 2), "assets/images/img/selectPanelBg.png",
                        "selectPanelBg");
  addAt<PSwfLoaderButton>(kCloseAt,
                          StatePaths{.up = "assets/images/button/selectPanelCloseBtn_1.png",
                                     .down = "assets/images/button/selectPanelCloseBtn_2.png"},
                          [this] { discard(); });
  const Point countMiddle = addPicture(kCountAt, diziSheet(), "role/all/bg_dizi_num")->bounds().center();
  count_ = addLabel({countMiddle.x, kCountAt.y + 6}, "0/0", {.align = TextAlign::Center});
  scroller_ = addAt<SVSimpleScroll>(kListAt, kListSize.width, kListSize.height, rows_, 0, true);

  if (kind == RosterKind::Train) {
    addTabs();
  } else {
    addAt<CImageCache>({0, 20}, "assets/images/img/leftTitleBg.png");
    // The kind's number is part of the picture's name, so renumbering RosterKind would call for
    // renamed pictures.
    addPicture({40, 28}, diziSheet(), concat("role/all/title_type_", static_cast<int>(kind)));
  }
  // This needs count_, scroller_ and rows_, which showList uses unchecked, so it must stay below
  // their creation.
  showList(DiziDataManager::getInstance().getNoLineupList());
}

void DiziRoleListPanel::addTabs() {
  // The highlight must exist before the tabs, because showTab moves it without a check. Being
  // added first, it also lies beneath them.
  highlight_ = addAt<CImageCache>(kTabsAt, "assets/images/img/bg_skew.png");
  const auto tabs = addAt<RTabListPanel>(kTabsAt, [this](const std::string& type) { showTab(type); });
  tabs->addSheetTab(diziSheet(), "role/未上阵", kOthersTab, 0, 0);
  tabs->addSheetTab(diziSheet(), "role/助威阵", kCheeringTab, kTabPitch, 0);
  tabs->selectTabType(kOthersTab);

  DiziDataManager& cache = DiziDataManager::getInstance();
  // The cheering list arrives by this event: showTab merely asks for it, and the rows are replaced
  // here.
  listen(cache, DiziEvents::DIZISERVICE_GETFORMATIONDIZI,
         [this, &cache] { showList(cache.DicFormationDizi.valueList()); });
}

void DiziRoleListPanel::showTab(const std::string& type) {
  DiziDataManager& cache = DiziDataManager::getInstance();
  // The highlight stands at x 40 for the first tab and at 260 for the cheering one.
  highlight_->setX(kTabsAt.x + (type == kCheeringTab ? kTabPitch : 0));
  if (type == kCheeringTab) {
    // The rows of the other tab stay in place until the event brings the new list.
    cache.startInitData(DiziList::Cheering);
  } else {
    showList(cache.getNoLineupList());
  }
}

void DiziRoleListPanel::showList(const std::vector<Ref<InfoDiziNpc>>& disciples) {
  const int count = static_cast<int>(disciples.size());
  scroller_->updateContentHeight(count * ListRoleBar::kPitch, SVSimpleScroll::kStart, false);
  count_->setHtml(RTools::countAgainstLimit(count, DiziDataManager::getInstance().numDizi, "#ff3b52", "#c0ae78"));
  // Rows are not reused here: each is built for one disciple, so a new list means new rows.
  rows_->discardChildren();
  // The hint leads to recruiting, so it appears just when that feature is open; otherwise an empty
  // list stays blank.
  if (count == 0 && RTools::systemModeIsOpen(NowDiziUI::kRecruitFeature)) showRecruitHint();
  for (int i = 0; i < count; ++i) {
    const auto row = rows_->addAt<ListRoleBar>({0, i * ListRoleBar::kPitch}, disciples[i], kind_,
                                               [this](const InfoDiziNpc& disciple) { pick(disciple); });
    // Just the first six rows slide in, each given its index; the rest stand in place at once.
    if (i < kSlidingRows) slideRowIn(*row, i, kSlideDistance);
  }
  // offerPick reads this count, so it must be set before the call below.
  rowCount_ = count;
  if (parent()) offerPick();  // The first list is offered once the roster stands on its screen.
}

void DiziRoleListPanel::showRecruitHint() {
  const auto hint = rows_->add<RSprite>(true);
  // The fill has alpha 0 and is there for its area: it gives the hint the size of the list's
  // window.
  hint->graphics().fillRect({0, 0, kListSize.width, kListSize.height}, 0, 0);
  hint->addImage(kHintAt, "assets/images/ui/nowDizi/bg_tips.swf");
  const Point home = kHintAt + kHintArrowAt;
  const auto arrow = hint->addPicture(home, diziSheet(), "else/img_arrow_right");
  make<PJumpUpDown>(arrow, home.x, home.y, 10, 0, 500ms)->startMove();
  listen(hint, Mouse::kClick, Screens::opener(GameManager::RECRUIT));
}

void DiziRoleListPanel::pick(const InfoDiziNpc& disciple) {
  // The handler and the tutorial come before discard, which ends the panel and the rows, one of
  // which is still running this click.
  onPick_(disciple);
  GuideManager::getInstance().done({kPickPoint, kThirdPickPoint});
  discard();
}
