/*
 * Draws one disciple of the manual choice and keeps his tick. The tick is held here and passed on
 * to the control: tick() stores it, shows it if the cell is rendered and reports the id, whether
 * the change came from the box or from select-all. render() sets the whole look again from the
 * model and the stored tick, so a tick made while the cell is not rendered shows when it next is.
 */
#include "view/scene/menpaiJieyi/chose/ChoseHeadBox.h"

#include "core/Lan.h"
#include "ui/amounts/PAssetsTF.h"
#include "ui/base/RFilter.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/InfoMPJYNpc.h"
#include "view/scene/menpaiJieyi/MPJYControl.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"

namespace {

constexpr uint32_t kRefusedText = 39020;
constexpr double kGreyAlpha = 0.3;
constexpr int kTapTravel = 20;
constexpr Size kBackground{275, 150};
// The refusal's width runs from this x to 8 short of the background's right edge: 275 - 162 - 8 =
// 105.
constexpr Point kRefusalAt{162, 58};

MenpaiJieyiScene& scene() { return MenpaiJieyiScene::getInstance(); }

}  // namespace

ChoseHeadBox::ChoseHeadBox() {
  add<Bitmap>(scene().bgChose());
  parts_ = DiscipleCell::build(*this, {20, 12}, {160, 100});
  const Ref<CBigImages> sheet = scene().bigImages();
  box_ = addAt<RBmpCheckBox>({200, 30}, sheet->getBitmapData("勾选框"), sheet->getBitmapData("勾选框选中"));
  box_->moveClickNum = kTapTravel;
  listen(box_, RCheckBox::CHANGE_EVENT, [this] { tick(box_->selected()); });
  // A refused disciple shows the refusal where his tick box would be, clear of his greyed head.
  refusal_ = addLabel(kRefusalAt, Lan::t(kRefusedText),
                      {.color = 0xE60000,
                       .size = 24,
                       .bold = true,
                       .width = kBackground.width - kRefusalAt.x - 8,
                       .align = TextAlign::Center,
                       .outline = RFilter::BORDER_BLACK});
  refusal_->setVisible(false);
  listen(*scene().manager(), InfoMPJYManager::EVENT_ALL_SELECT, [this] { onAllSelect(); });
}

void ChoseHeadBox::render() {
  if (isNull()) return;
  const InfoMPJYNpc* npc = scene().manager()->getNpc(data());
  if (!npc) return;
  // Undoes the grey look of an earlier render, which would otherwise stay on the head and the
  // points.
  for (DisplayObject* part :
       {static_cast<DisplayObject*>(parts_.head.get()), static_cast<DisplayObject*>(parts_.points.get())}) {
    part->setFilters({});
    part->setAlpha(1);
  }
  DiscipleCell::fill(parts_, *npc);
  refused_ = !scene().manager()->isCanSend(npc->id);
  refusal_->setVisible(refused_);
  box_->setEnabled(!refused_);
  box_->setVisible(!refused_);
  box_->setSelected(ticked_);
  if (refused_) {
    for (DisplayObject* part :
         {static_cast<DisplayObject*>(parts_.head.get()), static_cast<DisplayObject*>(parts_.points.get())}) {
      part->setFilter(RFilter::COLOR_MATRIX_BW);
      part->setAlpha(kGreyAlpha);
    }
  }
}

void ChoseHeadBox::tick(bool ticked) {
  ticked_ = ticked;
  if (isRender()) box_->setSelected(ticked);
  if (!isNull()) scene().control()->choseNpcID(data(), ticked);
}

// With six cells to a page and curPage 2, ticking reaches cells 7 to 12 and the others keep the
// tick they had. A refused disciple is passed over both ways.
void ChoseHeadBox::onAllSelect() {
  if (isNull() || !scene().manager()->isCanSend(data())) return;
  const InfoMPJYManager& model = *scene().manager();
  if (!model.allSelect) return tick(false);
  if (page == model.curPage) tick(true);
}
