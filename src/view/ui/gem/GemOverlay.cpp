/*
 * Draws a list's frame in one call: the cover over the whole of BasicUI::size lies in the
 * overlay's own graphics, beneath its children, and the band, title ground and close button
 * follow. Call it before adding the list's content, as later children lie on top.
 */
#include "view/ui/gem/GemOverlay.h"

#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/CImageCache.h"
#include "view/ui/BasicUI.h"

namespace GemOverlay {

void frame(RSprite& overlay, double shade, Action onClose) {
  overlay.setMouseEvent(true);
  overlay.graphics().fillRect({0, 0, BasicUI::size.width, BasicUI::size.height}, 0, shade);
  overlay.add<PGrid9BasicPanel>(BasicUI::size.width, kBandHeight, Padding(1, 2), "assets/images/img/selectPanelBg.png",
                                "selectPanelBg");
  overlay.addAt<CImageCache>({0, 20}, "assets/images/img/leftTitleBg.png");
  overlay.addAt<PSwfLoaderButton>({BasicUI::size.width - 86, 12},
                                  StatePaths{.up = "assets/images/button/selectPanelCloseBtn_1.png",
                                             .down = "assets/images/button/selectPanelCloseBtn_2.png"},
                                  std::move(onClose));
}

}  // namespace GemOverlay
