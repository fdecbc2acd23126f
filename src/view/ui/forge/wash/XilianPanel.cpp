/*
 * Starts the load of the forge data and builds the tab when it completes: the detail panel, which
 * is given wash as its action, and the control panel, which is given one function for each list. A
 * row chosen in either list goes through forgeData().selectEquip, and EVENT_CAHNGE_EQUIP clears
 * the mark from the rows. The answer to a wash updates the piece and is passed on by an event, so
 * this code never calls the lists or the details to refresh them.
 */
#include "view/ui/forge/wash/XilianPanel.h"

#include "core/Lan.h"
#include "model/Wallet.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/scroll/CardPress.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"
#include "view/ui/forge/common/AttributeRow.h"
#include "view/ui/forge/common/ForgeItemRow.h"
#include "view/ui/forge/common/ForgingNpcPanel.h"
#include "view/ui/forge/common/LfCtrlPanel.h"
#include "view/ui/forge/common/LfRtPager.h"
#include "view/ui/forge/common/PagerEffect.h"
#include "view/ui/forge/wash/XilianDetailPanel.h"
#include "view/ui/forge/wash/XilianLockHash.h"

namespace {

constexpr Point kList{71, 182};
constexpr int kWornRows = 5;
constexpr uint32_t kTextWashed = 43002;
constexpr uint32_t kTextNotWashable = 43003;

class ItemXilian : public ForgeItemRow {
 public:
  explicit ItemXilian(Ref<InfoForgeMatter> item) : ForgeItemRow(std::move(item), true) {
    // A row without a piece is drawn at half strength and ignores taps.
    setAlpha(data() ? 1 : 0.5);
    overlay_ = add<GridBitmapShape>(forgeSheet()->getBitmapData("xilian/scale9_2"), kSize, Padding(20));
    overlay_->setVisible(false);
    listen(forgeData(), InfoForgeManager::EVENT_CAHNGE_EQUIP, [this] { overlay_->setVisible(false); });
    bindCardPress(
        *this, {},
        [this] {
          if (overlay_->visible() || !data()) return;
          data()->matterTb->xilian_level > 0 ? choose()
                                             : SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTextNotWashable));
        },
        Axis::vertical());
  }

  void choose() {
    // The overlay is shown last, because EVENT_CAHNGE_EQUIP hides it in every row: an event raised
    // within selectEquip would otherwise clear the new mark too.
    forgeData().selectEquip(data());
    overlay_->setVisible(true);
  }

 private:
  Ref<DisplayObject> overlay_;
};

// A fixed number of rows, of which the first is selected whatever it holds.
class XilianList : public RUIComponent {
 public:
  void fill(const InfoForgeManager::Items& items, int rows) {
    disposeChildren();
    for (int i = 0; i < rows; ++i) {
      const auto row = addAt<ItemXilian>({0, i * ForgeItemRow::kPitch}, i < std::ssize(items) ? items[i] : nullptr);
      // choose() skips the checks made on a tap, so an empty first row selects null.
      if (i == 0) row->choose();
    }
  }
};

void showWorn(RSprite& view) {
  const auto list = make<XilianList>();
  const auto scroller = view.add<RVScrollBar>(kList.x, kList.y, 440, 432, list);
  // Registered before the ForgingNpcPanel is added, so that a choice announced while that is built
  // still fills the list.
  view.listen(forgeData(), InfoForgeManager::EVENT_CHANGE_NPC, [=] {
    list->fill(forgeData().getEquipListByNpc(*forgeData().curNpc()), kWornRows);
    scroller->update();
  });
  view.addAt<ForgingNpcPanel>({52, 106}, false);
}

void showUnworn(RSprite& view) {
  XilianList& list = *view.addAt<XilianList>(kList);
  const auto onPage = [&list](int page, int step) {
    // The effect starts while the list still holds the old page; a step of 0 has no effect to
    // show.
    if (step != 0) PagerEffect::show(list, step < 0);
    list.fill(forgeData().page(page, ForgeItemRow::kRowsAPage), ForgeItemRow::kRowsAPage);
  };
  view.addAt<LfRtPager>({12, 114}, onPage, ForgeItemRow::kRowsAPage);
}

void wash(const Ref<InfoForgeMatter>& item, const std::vector<int>& locks) {
  // Piece and manager are held from the time of sending, so the answer is booked to them whatever
  // is selected by then.
  const auto onAnswer = [item, data = ForgeUI::getInstance().infoManager()](const Value& answer) {
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTextWashed));
    data->gold_leaf -= answer["cost_gold_leaf"].toInt();
    Wallet::pay(UserDataManager::TYPE_SILVER, answer["cost_silver"]);
    // The cost above is booked even if the answer brings no new attributes.
    if (answer["new_xilian"].isNull()) return;
    std::vector<int> ids;
    for (int n = 1; n <= AttributeRow::kRows; ++n) {
      if (const std::string key = concat("xilian_", n); answer["new_xilian"].has(key))
        ids.push_back(answer["new_xilian"][key].toInt());
    }
    item->matterTb->updateXilian(ids);
    // Sent after updateXilian, so that listeners read the new attributes.
    data->emit(InfoForgeManager::EVENT_UPDATE_EQUIP, item);
  };
  RCircleLoading::send("DuanzaoService.xilian", {playerId(), item->id, item->positionID, join(locks, ",")},
                       {.success = onAnswer});
}

}  // namespace

XilianPanel::XilianPanel() {
  onDispose(XilianLockHash::saveHash);
  // Listened for before startInit, in case that completes at once.
  listen(forgeData(), InfoForgeManager::EVENT_INIT_COMPLETE, [this] { build(); }, {.once = true});
  forgeData().startInit();
}

void XilianPanel::build() {
  forgeData().selectEquip(nullptr);
  // Built before the lists, which select a row as they fill.
  addAt<XilianDetailPanel>({530, 0}, wash);
  add<LfCtrlPanel>(showWorn, showUnworn, true);
}
