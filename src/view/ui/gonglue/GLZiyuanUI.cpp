/*
 * Joins the strip of categories to the list below it: a newly chosen category refills the list
 * with its ways, picked by the player's level at that moment.
 */
#include "view/ui/gonglue/GLZiyuanUI.h"

#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gonglue/BtnGetResource.h"
#include "view/ui/gonglue/ListPanelGetResource.h"

namespace {

constexpr Point kListAt{12, 222};
constexpr Point kCategoriesAt{20, 78};
constexpr SlidingLayout kCategoryLayout{.box = {160, 160}, .showNum = 5};

}  // namespace

GLZiyuanUI::GLZiyuanUI(const Ref<CBigImages>& sheet) : RSprite(true) {
  const auto list = addAt<ListPanelGetResource>(kListAt, sheet);
  const auto categories = addAt<PMoveBoxPanel<BtnGetResource>>(kCategoriesAt, kCategoryLayout,
                                                               [sheet] { return make<BtnGetResource>(sheet); });
  // The table is read once, when the listener is made. Listening starts before setData, so a
  // choice that setData itself reports also fills the list.
  listen(categories, SlidingList::EVENT_BOX_CHANGE,
         [list, categories, rows = TbResourceManager::getSQL("SELECT * FROM t_system_resource_get")] {
           list->setDataList(
               ResourceWay::ofCategory(rows, categories->curBox()->data(), UserDataManager::getInstance().level));
         });
  categories->setData({1, 9, 2, 3, 4, 5, 6, 7, 8});
}
