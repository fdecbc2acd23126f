/*
 * Lays out one hill's page and fills its list from the roster. The hill is read from the manager
 * during construction and fixes the tip and the button, so the status must be set before a page is
 * made, and a change of hill needs a new page. Later list changes only refill the cards.
 */
#include "view/ui/xiake/XiakeHillPage.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/xiake/HeroParts.h"
#include "view/ui/xiake/XiakeControl.h"
#include "view/ui/xiake/XiakeNpcNumPanel.h"
#include "view/ui/xiake/XiakePageBox.h"

namespace {

constexpr uint32_t kTextBackHillTip = 21079;
constexpr int kGoldGrade = 7;  // Such heroes never leave the front hill.

constexpr Point kListAt{26, 112};
constexpr PageLayout kListLayout{5, 1, {187, 315}, {910, 320}};
constexpr double kPageTextOffset = 16;
constexpr Point kCountsAt{45, 480};
constexpr Point kTipAt{45, 578};
constexpr Point kTipTextAt{82, 581};
constexpr Point kMoveButtonAt{700, 490};

// The front list is filtered in a copy, so the roster keeps its heroes of grade 7. The counts
// panel reads the roster's own numbers and may therefore show more heroes than there are cards.
InfoXiakePanel::Heroes shownHeroes(InfoXiakeManager& manager) {
  if (manager.curStatus() == Hill::Back) return manager.infoPanel().getHsList();
  InfoXiakePanel::Heroes heroes = manager.infoPanel().getQsList();
  std::erase_if(heroes, [](const InfoXiakeNpc& hero) { return hero.colors == kGoldGrade; });
  return heroes;
}

}  // namespace

XiakeHillPage::XiakeHillPage(const Ref<CBigImages>& sheet, const Ref<XiakeControl>& control) : RSprite(true) {
  const auto bgBox = RTools::getGrid9BitmapData(sheet->getBitmapData("img_guid9_5"), XiakePageBox::kSize.width,
                                                XiakePageBox::kSize.height);
  // The factory holds its own references to sheet, background and control, since cards may be made
  // after this constructor has returned.
  const auto list = addAt<RPageMovePanel<XiakePageBox>>(kListAt, kListLayout,
                                                        [=] { return make<XiakePageBox>(sheet, bgBox, control); });
  list->openPageText(true, kPageTextOffset);
  addAt<XiakeNpcNumPanel>(kCountsAt, sheet, control);

  const bool isFront = control->manager().curStatus() == Hill::Front;
  // The front hill's tip is a single picture; the back hill's is a sign with a text label beside
  // it.
  addPicture(kTipAt, sheet, isFront ? "manager_tip" : "叹号");
  if (!isFront)
    addLabel(kTipTextAt, Lan::t(kTextBackHillTip, ColorManager::HTML_COLOR_RED_LIGHT),
             {.color = HeroParts::kInk, .size = 22});
  addAt<PBmpButton>(kMoveButtonAt, sheet, isFront ? "派驻后山" : "派驻前山", [control] { control->diziMove(); });

  // The same function serves the first fill and every later change, so both apply the same filter.
  const auto fill = [list, control] { list->setData(shownHeroes(control->manager())); };
  fill();
  listen(control->manager(), InfoXiakeManager::EVENT_CHANGE_LIST, fill);
}
