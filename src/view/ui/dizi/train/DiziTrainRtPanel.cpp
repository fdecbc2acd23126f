/*
 * Lays out the stats and the training tabs, and turns each change of disciple or tab into the
 * event that tells the middle column which bar to draw. When a disciple is shown, the listener
 * takes him from the cache, passes the current index to showTab and then refreshes the stats. A
 * click on a tab takes the same path through showTab, which makes the page on first use, shows it
 * and emits CHANGE_TRAiNS_TYPE.
 */
#include "view/ui/dizi/train/DiziTrainRtPanel.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertObject.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/tab/RTabListPanel.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/train/TrainLevelPanel.h"
#include "view/ui/dizi/train/TrainStarPanel.h"
#include "view/ui/dizi/train/TrainXinjingPanel.h"

namespace {

// One row of kTabs. Its index also addresses pages_ and is the value of current_, so the number of
// rows must match the size of pages_. A feature of 0 marks a training that needs no unlocking.
struct Tab {
  const char* key;
  const char* jumpWord;
  int feature;
  DiziEvents::TrainType type;
  Ref<ITrainTab> (*makePage)();
};

template <class Page>
Ref<ITrainTab> makePage() {
  return make<Page>();
}

constexpr Tab kTabs[] = {
    {"tab_level", "dengji", 0, DiziEvents::TrainType::Level, makePage<TrainLevelPanel>},
    {"tab_zizhi", "zizhi", 1405, DiziEvents::TrainType::Aptitude, makePage<TrainStarPanel>},
    {"tab_xinjing", "xinjing", 5060, DiziEvents::TrainType::MindState, makePage<TrainXinjingPanel>}};

// In the order of InfoDiziNpc::attributes, because showStats pairs icons and values by index.
constexpr const char* kStatIcons[] = {"life", "attack", "defend", "shenfa", "bone", "power"};
constexpr Point kStatsAt{20, 24};
constexpr Size kStatCell{166, 42};
constexpr int kStatRows = 3;
constexpr Point kTabsAt{18, 162};
constexpr int kTabPitch = 122;
constexpr Point kPageAt{14, 210};

}  // namespace

DiziTrainRtPanel::DiziTrainRtPanel(const std::string& jumpWord) : RSprite(true) {
  addImage({}, "assets/images/ui/nowDizi/bg_rt.swf");
  addAt<PGrid9Panel>(kPageAt, ITrainTab::kSize.width, ITrainTab::kSize.height, "img_guid9_8");
  for (int index = 0; const char* icon : kStatIcons) {
    // Fills column by column, three rows each: index 4 gives column 4 / 3 = 1 and row 4 % 3 = 1,
    // so it lies at (20 + 166, 24 + 42) = (186, 66).
    const Point at = kStatsAt + Point(index / kStatRows * kStatCell.width, index % kStatRows * kStatCell.height);
    const auto label = addPicture(at, diziSheet(), concat("train/", icon));
    // The disciple's rename, centred over the screen, its ribbon's end over the attack's.
    PAlertObject::keepTitlesClearOf(*label);
    const double labelWidth = label->width();
    stats_.push_back(
        addLabel(at + Point(labelWidth, 0), "",
                 {.color = ColorManager::TXT_COLOR_RED, .size = 22, .width = kStatCell.width - labelWidth - 4}));
    ++index;
  }

  // The keys come from the same table in the loop below, so the distance from its start is the
  // tab's index.
  tabs_ = addAt<RTabListPanel>(
      kTabsAt, [this](const std::string& key) { showTab(std::ranges::find(kTabs, key, &Tab::key) - kTabs); });
  for (size_t index = 0; index < std::size(kTabs); ++index) {
    const Tab& tab = kTabs[index];
    tabs_->addSheetTab(diziSheet(), concat("train/", tab.key, "_"), tab.key, index * kTabPitch, 0, tab.feature);
    // A jump to a feature whose level is still 0 is ignored, and current_ stays on the level tab.
    if (jumpWord == tab.jumpWord && (tab.feature == 0 || SystemJumpManager::level(tab.feature))) current_ = index;
  }

  DiziDataManager& cache = DiziDataManager::getInstance();
  listen(cache, DiziEvents::CHANGE_SHOW_DIZI, [this, &cache](const DiziEvents::Shown& shown) {
    disciple_ = cache.findDizi(shown.npcID);
    showTab(current_);
    showStats();
  });
}

void DiziTrainRtPanel::showStats() {
  static_assert(std::size(kStatIcons) == InfoDiziNpc::kAttributes);
  // Without a disciple the braces give an array of zeros, so the former stats are overwritten.
  const auto values = disciple_ ? disciple_->attributes() : std::array<double, InfoDiziNpc::kAttributes>{};
  for (size_t index = 0; index < values.size(); ++index) stats_[index]->setText(concat(values[index]));
}

void DiziTrainRtPanel::showTab(size_t index) {
  // Must run before current_ changes. When the index is the current one, the page is hidden and
  // then shown again with the new disciple.
  if (pages_[current_]) pages_[current_]->hide();
  current_ = index;
  const Tab& tab = kTabs[index];
  tabs_->selectTabType(tab.key);
  if (!pages_[index]) pages_[index] = addChild(tab.makePage(), kPageAt);
  pages_[index]->show(disciple_);
  DiziDataManager::getInstance().emit(DiziEvents::CHANGE_TRAiNS_TYPE, tab.type);
}
