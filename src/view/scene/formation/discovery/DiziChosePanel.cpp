/*
 * Shows the player's disciples as cards, two across and three down, and hands the tapped one to
 * the caller. The list is loaded through the data manager; when it arrives, the disciples already
 * placed are removed and the rest sorted by colour. A tapped card emits its disciple, which the
 * panel passes to `onChoose` before discarding itself.
 */
#include "view/scene/formation/discovery/DiziChosePanel.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Colors.h"
#include "gpu/digits/CBmpNumEasy3D.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/list/paged/SPageMovePanel3D.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/model/FormationDataManger.h"

namespace {

enum Text { kOnBackHill = 70016, kOnFrontHill = 70017 };

constexpr Size kCell{370, 140};
constexpr Size kWindow{2 * kCell.width, 3 * kCell.height};

class ItemDiziChoseMove3D : public SBasicPageRender3D {
 public:
  static constexpr DataEventType<Ref<DiziData>> kSelected{"npc_selected", true};

  void startRender() override {
    SBasicPageRender3D::startRender();
    // Clearing comes before the check for data, so a cell reused for an empty place shows nothing
    // of its former disciple.
    discardChildren();
    const auto disciple = dataAs<DiziData>();
    if (!disciple) return;

    const auto face = addFrame(*this, {}, "按钮01");
    takeCellTaps(*face, addFrame(*this, {}, "按钮02"), [=, this] { emit(kSelected, disciple); });
    const auto marks = add<CSprite3D>(false);
    addFrame(*marks, {22, 28}, "头像BG1");
    // Without a table row for the hero there is no portrait, level or name, but the frame and the
    // place line are still drawn and the card can still be tapped.
    if (const auto hero = getTb<NPCTb>(disciple->system_npc_id)) {
      marks->addAt<CImage3DCache>({27, 33}, hero->icon_url())->setScale(0.78);
      addFrame(*marks, {112, 72}, "LV");
      marks->addAt<CBmpNumEasy3D>({150, 72}, disciple->level);
      // The text is read as HTML, so a name containing characters such as < has to be escaped to
      // appear as written.
      addText(*marks, {110, 26}, escapeHtml(disciple->user_npc_name),
              {.color = RTools::getTFColor(hero->colors), .size = 26, .bold = true, .width = 232});
    }
    // Added after the portrait so that it lies over the portrait's edges, while the first
    // background lies under it.
    addFrame(*marks, {22, 28}, "头像BG2");
    addText(*marks, {220, 72}, Lan::t(disciple->location > 0 ? kOnBackHill : kOnFrontHill),
            {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = 124});
  }
};

}  // namespace

DiziChosePanel::DiziChosePanel(std::function<void(const DiziData&)> onChoose, std::vector<int> chosenIds)
    : FormationCover("选择弟子") {
  const auto grid = addAt<SPageMovePanel3D>(StageArea::centered(kWindow), classOf<ItemDiziChoseMove3D>(), 2, 3,
                                            kCell.width, kCell.height, kWindow.width, kWindow.height);
  on(ItemDiziChoseMove3D::kSelected, [=, this](const Ref<DiziData>& disciple) {
    onChoose(*disciple);
    discard();
  });

  FormationDataManger& data = FormationDataManger::getIntance();
  // The list is filtered and sorted as a copy, leaving the manager's own list whole for its other
  // users.
  listen(data, FormationDataManger::kDisciplesLoaded, [=, &data] {
    DiziDataList offered = data.diziList;
    std::erase_if(offered, [&](const auto& each) { return std::ranges::count(chosenIds, each->id) > 0; });
    // Highest colour first. The sort is stable, so disciples of equal colour keep the order they
    // were loaded in: colours 3, 5, 3 become 5, 3, 3 with the two 3s unswapped.
    std::ranges::stable_sort(offered, std::greater{}, [](const auto& each) { return each->color; });
    grid->setData(toRecordList(offered));
  });
  data.loadDisciples();
}
