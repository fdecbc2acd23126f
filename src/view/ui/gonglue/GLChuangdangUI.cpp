/*
 * Stacks a bar for each row of the boss table in one column, puts that column in a scrolling
 * window, then lays a fade picture along the window's lower edge.
 */
#include "view/ui/gonglue/GLChuangdangUI.h"

#include <algorithm>

#include "model/tb/TbResourceManager.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "view/ui/gonglue/GLChuangdangBar.h"

namespace {

constexpr Rect kWindow{20, 90, 920, 520};
// The least distance between two bars: one 180 high still takes 222, one 260 high takes 260.
constexpr double kBarPitch = 222;

}  // namespace

GLChuangdangUI::GLChuangdangUI(CBigImages& sheet) : RSprite(true) {
  addImage({12, 80}, "assets/images/ui/gonglue/BG.swf");
  const auto column = make<RSprite>(true);
  double y = 0;
  for (const Value& row : TbResourceManager::getDictionary(TbResourceManager::TB_GONGLUE_BOSS)) {
    // Long advice pushes the next bar down, so that none of it is covered.
    y += std::max(kBarPitch, column->addAt<GLChuangdangBar>({0, y}, sheet, row)->height());
  }
  add<RVScrollBar>(kWindow.x, kWindow.y, kWindow.width, kWindow.height, column, true);
  const auto fade = addPicture({}, sheet, "BG遮罩");
  fade->setPosition(kWindow.x, kWindow.bottom() - fade->height());
}
