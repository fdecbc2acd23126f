/*
 * Builds a page of one or two rows, each a text with a button to its right. The first row leads to
 * recruiting and is there in any case; the second leads to the manual choice and appears only if
 * the model has disciples. The rows are placed from the top down, because the second one's height
 * on the page depends on how far the first text wraps.
 */
#include "view/scene/menpaiJieyi/MPJYNoRandomUI.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/MPJYControl.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"

namespace {

constexpr uint32_t kRecruitText = 39013;
constexpr uint32_t kOthersText = 39014;
constexpr double kTextWidth = 400;
constexpr Point kLinesAt{120, 230};
constexpr double kHintX = 40;
constexpr LabelStyle kLineStyle{
    .color = 0xFFF1D4, .size = 24, .width = kTextWidth, .wrap = true, .outline = RFilter::BORDER_BLACK};

}  // namespace

void MPJYNoRandomUI::build() {
  MenpaiJieyiScene& scene = MenpaiJieyiScene::getInstance();
  const Ref<CBigImages> sheet = scene.bigImages();
  // Placed in the callback, where the picture's own size can be used to set it into the bottom
  // right corner.
  add<PSwfBitmap>("assets/images/ui/wulinyouxue/bg_ren.png", 0, 0, [](PSwfBitmap& figure) {
    figure.setPosition(GameManager::windowsWidth - figure.width(), GameManager::windowsHeight - figure.height());
  });
  const Ref<Bitmap> hint = addPicture({}, sheet, "门派结义1提示");
  // Beside the figure rather than over it, from as far left as the random view's bar sets it.
  hint->setPosition(kHintX, GameManager::windowsHeight - hint->height() - 30);

  const auto first = addLabel(kLinesAt, Lan::t(kRecruitText), kLineStyle);
  const double buttonX = kLinesAt.x + kTextWidth + 20;
  addAt<PBmpButton>({buttonX, kLinesAt.y}, sheet, "赶快去招募0", Screens::opener(GameManager::RECRUIT));
  if (!scene.manager()->hasDizi()) return;
  // The first row counts as at least 70 high: a text of 50 puts the second row at 230 + 70 + 40 =
  // 340, a text of 100 at 370.
  const double secondY = kLinesAt.y + std::max(first->height(), 70.0) + 40;
  addLabel({kLinesAt.x, secondY}, Lan::t(kOthersText), kLineStyle);
  addAt<PBmpButton>({buttonX, secondY}, sheet, "推荐其他侠客0",
                    [] { MenpaiJieyiScene::getInstance().changeTabPanel(MPJYControl::UI_CHOSE); });
}
