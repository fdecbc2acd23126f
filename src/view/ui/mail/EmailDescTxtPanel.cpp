/*
 * Lays a mail's HTML over a nine-patch box and puts it in a scroller inset by the same margin on
 * all four sides, so that long text moves inside the box.
 */
#include "view/ui/mail/EmailDescTxtPanel.h"

#include "core/ColorManager.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/scroll/PScroll.h"

namespace {

constexpr double kInset = 5;

}  // namespace

Ref<DisplayObject> EmailDescTxtPanel::makeBackground(double height) {
  return make<PGrid9BasicPanel>(kWidth, height, Padding(15), "assets/images/img/img_guid9_10.png", "img_guid9_10");
}

EmailDescTxtPanel::EmailDescTxtPanel(const std::string& html, double height) : RSprite(true) {
  addChild(makeBackground(height));
  const Size window{kWidth - 2 * kInset, height - 2 * kInset};
  const auto text = make<RSprite>(true);
  text->addLabel(
      {}, html,
      {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = window.width, .wrap = true, .leading = 4});
  // A fill of zero alpha, so nothing is drawn. It has to follow the label, whose bounds it
  // measures.
  text->graphics().fillRect(text->localBounds(), 0, 0);
  add<PScroll>(kInset, kInset, window.width, window.height, text);
}
