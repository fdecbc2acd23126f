/*
 * Lets the player pick one fighter from a paged grid of own disciples or a sideways strip of hire
 * cards. build lays out both lists at once, and applyTab then shows one and hides the other. The
 * hire list is requested when its tab is first opened without one, and showHires turns the answer
 * into cards. A tap in either list ends in choose, which calls the opener's handler and disposes
 * the panel.
 */
#include "view/scene/rescuegirls/drunkery/ChosePanelAlert.h"

#include <algorithm>

#include "core/GameManager.h"
#include "model/UserDataManager.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/SHSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/rescuegirls/common/ItemChoseHero.h"
#include "view/scene/rescuegirls/common/ItemGuyong.h"
#include "view/scene/rescuegirls/common/NoListTips.h"
#include "view/scene/rescuegirls/drunkery/DrunkeryScene.h"

namespace rescuegirls {
namespace {

constexpr int kOwnTab = 1, kHireTab = 2;
constexpr double kTabsX = 300, kTabsY = 14, kTabGap = 220;
// A background 350 wide drawn at 0.97 takes 339.5, so a pitch of 355 leaves 15.5 between
// neighbours.
constexpr double kCardPitch = 355, kStripHeight = 520;
constexpr Size kCard{350, 535};
constexpr Padding kCardSlices(390, 140, 50, 140);
// Two columns of 440 make the page 880 wide and three rows of 145 make it 435 high, so a change to
// a cell has to go into the viewport too.
constexpr PageLayout kGrid{2, 3, {440, 145}, {880, 435}};
constexpr auto kSlide = 0.5s;
constexpr double kCardScale = 0.97;  // So that the whole card fits the strip's height.
// The slot's fill is chosen here: the arrow comes up to the first disciple's foot, clear of the cards beside him.
constexpr int kFillGuide = 1091, kFillPoint = 109103;
constexpr Point kFillArrow{220, 136};

}  // namespace

ChosePanelAlert::ChosePanelAlert(std::vector<Ref<VoNpc>> dizi, std::optional<Value> gy, ChoiceHandler onChosed)
    : BasicPanelAlert("ChosePanelAlert"),
      own_(std::move(dizi)),
      hires_(std::move(gy)),
      onChosed_(std::move(onChosed)) {}

void ChosePanelAlert::sortByGrade(std::vector<Ref<VoNpc>>& list) {
  // Stable, so disciples of equal grade keep the order they came in: grades 3, 5, 3 become 5 and
  // then the two 3s as they stood. The list must hold no null entries.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->colors > b->colors; });
}

void ChosePanelAlert::build() {
  const auto sheet = DrunkeryScene::getInstance().bigImages;
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  // Has to exist before showHires runs, which hands it to each hire card.
  ITEM_BMD1 = RTools::getGrid9BitmapData(sheet->getBitmapData("bg_item"), kCard.width, kCard.height, kCardSlices);
  addChrome(0.9, nullptr, [this] { dispose(); });
  highlight_ = addPicture({kTabsX, kTabsY}, sheet, "tab_light");
  ownTab_ = addAt<PBmpButton>({kTabsX, kTabsY}, sheet, "tab1_", [this] { applyTab(kOwnTab); });
  hireTab_ = addAt<PBmpButton>({kTabsX + kTabGap, kTabsY}, sheet, "tab2_", [this] { applyTab(kHireTab); });

  grid_ = addAt<RPageMovePanel<ItemChoseHero>>(
      {(width - kGrid.viewport.width) / 2, (height - kGrid.viewport.height) / 2}, kGrid);
  grid_->onTap = [this](ItemChoseHero& row) { choose(row.data(), {}); };
  strip_ = make<RSprite>(true);
  scroller_ = addAt<SHSimpleScroll>({0, (height - kStripHeight) / 2}, width, kStripHeight, strip_);
  sortByGrade(own_);
  grid_->setData(own_);
  applyTab(kOwnTab);
  // The guide's arrow points at the first disciple, so with an empty grid there is no target to
  // register.
  if (!own_.empty()) {
    GuideManager::getInstance().registerTargets(*this,
                                                {{grid_, kFillGuide, kFillPoint, kFillArrow, GuideDirection::Up}});
  }
}

void ChosePanelAlert::applyTab(int tab) {
  const Point centre{GameManager::stageWidth / 2.0 - NoListTips::kArea.width / 2,
                     GameManager::stageHeight / 2.0 - NoListTips::kArea.height / 2};
  tab_ = tab;
  if (tab == kOwnTab) {
    showTabs();
    grid_->setVisible(true);
    scroller_->setVisible(false);
    tween(highlight_, kSlide, {.x = kTabsX}, {.ease = Ease::ExpoOut});
    // The notice is made the first time it is needed and after that only shown or hidden.
    if (own_.empty() && !noOwn_) noOwn_ = addAt<NoListTips>(centre, 3);
    if (noOwn_) noOwn_->setVisible(own_.empty());
    if (noHire_) noHire_->setVisible(false);
    return;
  }
  if (noOwn_) noOwn_->setVisible(false);
  // No value means that no list has arrived, while an empty list means that nobody is for hire.
  // Only the first case sends a request, and asking_ stops a second one while the first is still
  // running.
  if (!hires_) {
    if (!asking_) {
      asking_ = true;
      RCircleLoading::send(GIRLSERVICE_STAGENPCLISTS, {playerId()},
                           {.success = guard([this](const Value& content) {
                              asking_ = false;
                              // showHires comes before showTabs because it fills hires_, which
                              // showTabs reads. An answer without the list leaves hires_ unset, so
                              // the hire tab stays open to another tap.
                              if (content.has("stage_npc_info")) showHires(content["stage_npc_info"]);
                              showTabs();
                            }),
                            .noticeError = guard([this] {
                              asking_ = false;
                              showTabs();
                            })});
    }
  } else if (hires_->empty()) {
    if (!noHire_) noHire_ = addAt<NoListTips>(centre, 4);
    noHire_->setVisible(true);
  } else if (noHire_) {
    noHire_->setVisible(false);
  }
  showTabs();
  grid_->setVisible(false);
  scroller_->setVisible(true);
  tween(highlight_, kSlide, {.x = kTabsX + kTabGap}, {.ease = Ease::ExpoOut});
}

// The chosen tab shows its list already, and a tap on it would change nothing; but the hire tab asks for its list
// again after a request for it failed.
void ChosePanelAlert::showTabs() {
  ownTab_->setMouseEvent(tab_ != kOwnTab, InputOff::kChosen);
  // While the request runs, hires_ is unset and asking_ is true, so the chosen hire tab is off;
  // after an error asking_ is false and the tab can be tapped again.
  hireTab_->setMouseEvent(tab_ != kHireTab || (!hires_ && !asking_), InputOff::kChosen);
}

void ChosePanelAlert::showHires(const Value& list) {
  hires_ = list;
  const auto sheet = DrunkeryScene::getInstance().bigImages;
  int index = 0;
  for (const Value& entry : list) {
    const auto card = strip_->addAt<ItemGuyong>({index++ * kCardPitch, 0}, sheet, ITEM_BMD1, [this](ItemGuyong& each) {
      if (!each.data().isNull()) choose(nullptr, each.data());
    });
    card->setScale(kCardScale);
    card->update(entry);
  }
  // The index has become the number of cards by now: four cards give a content width of 1420.
  scroller_->updateContentWidth(index * kCardPitch, 0, false);
  // With hires_ now set but empty, this pass through applyTab brings up the notice and sends no
  // new request.
  if (index == 0) applyTab(kHireTab);
}

void ChosePanelAlert::choose(const Ref<VoNpc>& disciple, const Value& hire) {
  if (!onChosed_) return;
  // The copy keeps the callable alive if the handler itself closes this panel, since dispose
  // clears onChosed_. A later tap then finds no handler and does nothing.
  const ChoiceHandler handler = onChosed_;
  handler(disciple, hire);
  dispose();
}

void ChosePanelAlert::dispose() {
  BasicPanelAlert::dispose();
  ITEM_BMD1 = nullptr;
  own_.clear();
  hires_.reset();
  onChosed_ = nullptr;
  grid_ = nullptr;
  strip_ = nullptr;
  scroller_ = nullptr;
  highlight_ = nullptr;
  noOwn_ = noHire_ = nullptr;
}

}  // namespace rescuegirls
