/*
 * Keeps one frame and one scroller for its whole life and swaps only the rows inside them. The row
 * background is drawn once and shared by the rows.
 */
#include "view/ui/gonglue/ListPanelGetResource.h"

#include "platform/display/BitmapData.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gonglue/ItemGetResource.h"

namespace {

constexpr Size kRowSize{920, 100};
constexpr double kRowPitch = 105;

}  // namespace

// Members are initialised in the order of their declaration, and rowBackground_ reads sheet_, so
// sheet_ must stay declared before it.
ListPanelGetResource::ListPanelGetResource(Ref<CBigImages> sheet)
    : RSprite(true),
      sheet_(std::move(sheet)),
      rowBackground_(make<GridBitmapShape>(sheet_->getBitmapData("scale9"), kRowSize, Padding(30))->bitmapData()),
      rows_(make<RSprite>(true)) {
  add<PGrid9BasicPanel>(935, 400, Padding(10), "assets/images/img/img_guid9_4.png", "img_guid9_4");
  // A press between two rows drags the list too.
  scroller_ = add<RVScrollBar>(7, 5, 925, 390, rows_, true);
}

void ListPanelGetResource::setDataList(const std::vector<ResourceWay>& ways) {
  rows_->disposeChildren();
  for (const ResourceWay& way : ways) {
    // The child count is taken before the new row is added: the first row lies at 0, the third at
    // 210.
    rows_->addAt<ItemGetResource>({0, rows_->numChildren() * kRowPitch}, *sheet_, rowBackground_, way);
  }
  scroller_->update();
}
