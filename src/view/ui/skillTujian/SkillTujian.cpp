/*
 * Opens the atlas as a dialog and fills a paged grid with the rows of the chosen tab. open() makes
 * the atlas and loads its sheet; once that is loaded, the dialog is shown and build() adds the
 * grid and the tab strip, whose change event leads to selectTab. The sheet and a link to the open
 * atlas are shared state, and cells and tabs reach the sheet through bigImages(). Rows are
 * filtered by edition once, then by tab when a tab is first chosen.
 */
#include "view/ui/skillTujian/SkillTujian.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "model/tb/TbResourceManager.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/DialogSheet.h"
#include "view/ui/skillTujian/ItemSkillTujian.h"
#include "view/ui/skillTujian/SkillTujianTab.h"

namespace {

constexpr char kSheet[] = "assets/images/game/skillTujian/skillTujian";
constexpr Size kDialog{960, 590};
constexpr Point kBackgroundAt{30, 70};
constexpr Point kTabsAt{40, 52};
constexpr SlidingLayout kTabLayout{.box = {140, 60}, .showNum = 5};
constexpr Point kGridAt{40, 128};
constexpr int kColumns = 3;
constexpr int kRows = 3;

struct Shared {
  Ref<CBigImages> sheet;
  // A weak link does not keep a closed atlas alive, so once it is freed open() can make a new one.
  Weak<SkillTujian> open;
};

Shared& shared() {
  static Shared state;
  return state;
}

bool showsAreaOne(int edition) { return edition == 5 || edition == 13; }

}  // namespace

const Ref<CBigImages>& SkillTujian::bigImages() { return shared().sheet; }

void SkillTujian::open() {
  if (shared().open.lock()) return;
  auto atlas = make<SkillTujian>();
  shared().open = atlas;
  // The atlas is held until its dialog takes it; a sheet that fails frees it, and it can be opened again.
  shared().sheet = DialogSheet::open(*atlas, kSheet, [atlas = atlas.get()] {
    // The callback carries a plain pointer and makes a counted reference only here, for the
    // dialog.
    auto dialog = PAlertPanel::showMyPanel(PAlertManager::TYPE_UI, Ref<SkillTujian>(atlas), kDialog.width,
                                           kDialog.height, {.open = false});
    dialog->setTitle(shared().sheet->getBitmap("title"));
    dialog->show();
    atlas->build();
  });
}

SkillTujian::SkillTujian() : RSprite(true) {}

void SkillTujian::dispose() {
  RSprite::dispose();
  shared().sheet.reset();
  rows_.clear();
  for (auto& tab : tabs_) tab.reset();
  tabStrip_.reset();
  grid_.reset();
}

std::vector<Ref<SkillMapTb>> SkillTujian::editionRows(const std::vector<Ref<SkillMapTb>>& rows, int edition) {
  const int second = showsAreaOne(edition) ? 1 : 2;
  std::vector<Ref<SkillMapTb>> listed;
  std::ranges::copy_if(rows, std::back_inserter(listed),
                       [second](const auto& row) { return row->area == 0 || row->area == second; });
  return listed;
}

std::vector<Ref<SkillMapTb>> SkillTujian::tabRows(const std::vector<Ref<SkillMapTb>>& rows, int tab) {
  std::vector<Ref<SkillMapTb>> listed;
  if (tab == 0) {
    // Sorting by text puts equal nodes side by side, as the duplicate check below needs. The sort
    // is stable, so the first row of a node in the table stands for the skill.
    auto byNode = rows;
    std::ranges::stable_sort(byNode, {}, [](const auto& row) { return std::to_string(row->node); });
    // Starting from 0 also leaves out rows of node 0 at the head of the list.
    int lastNode = 0;
    for (const auto& row : byNode) {
      if (row->node == lastNode) continue;
      lastNode = row->node;
      listed.push_back(row);
    }
    // Skills of equal quality keep the text order of their nodes, so node 10 comes before node 9.
    std::ranges::stable_sort(listed, std::greater{}, &SkillMapTb::colors);
    return listed;
  }
  std::ranges::copy_if(rows, std::back_inserter(listed), [tab](const auto& row) { return row->skill_type == tab; });
  std::ranges::stable_sort(listed, {}, &SkillMapTb::skill_order);
  return listed;
}

void SkillTujian::build() {
  addPicture(kBackgroundAt, shared().sheet, "bg");
  rows_ = editionRows(getAllTb<SkillMapTb>(), ConfigManager::APP_type);
  grid_ = addAt<RPageMovePanel<ItemSkillTujian>>(
      kGridAt, PageLayout{kColumns,
                          kRows,
                          ItemSkillTujian::kPitch,
                          {ItemSkillTujian::kPitch.width * kColumns, ItemSkillTujian::kPitch.height * kRows}});
  grid_->openPageText(true);
  tabStrip_ = addAt<PMoveBoxPanel<SkillTujianTab>>(kTabsAt, kTabLayout);
  // The grid is made before this listener because selectTab writes to it at once.
  listen(tabStrip_, SlidingList::EVENT_BOX_CHANGE, [this] {
    if (const auto box = tabStrip_->curBox()) selectTab(box->data());
  });
  std::vector<int> tabs(kTabs);
  for (int tab = 0; tab < kTabs; ++tab) tabs[tab] = tab;
  tabStrip_->setData(tabs);
}

void SkillTujian::selectTab(int tab) {
  // The number indexes a fixed array, so anything outside 0 to 7 is ignored.
  if (tab < 0 || tab >= kTabs) return;
  // An unset entry differs from an empty list, so a type without rows is still filtered only once.
  if (!tabs_[tab]) tabs_[tab] = tabRows(rows_, tab);
  grid_->setData(*tabs_[tab]);
}
