/*
 * Turning a page changes the number, redraws the text and the arrows, then reports the page to the
 * handler; the constructor runs the same path once.
 */
#include "view/ui/forge/common/LfRtPager.h"

#include "core/ColorManager.h"
#include "core/rtools/Html.h"
#include "ui/button/PBmpButton.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"

LfRtPager::LfRtPager(PageHandler onPage, int pageSize, double rightArrowX)
    : onPage_(std::move(onPage)), maxPage_(forgeData().pageCount(pageSize)) {
  addPicture({40, -12}, forgeSheet(), "else/bg_name");
  left_ = addAt<PBmpButton>({85, -8}, forgeSheet(), "else/btn_arrow_", [this] { turn(-1); });
  right_ = addAt<PBmpButton>({rightArrowX, -8}, forgeSheet(), "else/btn_arrow_", [this] { turn(1); });
  right_->setScaleX(-1);
  text_ = addLabel({259, 3}, "", {.color = ColorManager::TXT_COLOR_WHITE, .size = 30});
  // Step 0 keeps page 1 and calls the handler from inside this constructor, so whatever the
  // handler uses must exist before the pager is made.
  turn(0);
}

void LfRtPager::turn(int step) {
  page_ += step;
  text_->setHtml(RTools::countAgainstLimit(page_, maxPage_, ColorManager::HTML_COLOR_YELLOW));
  left_->setEnabled(page_ > 1);
  right_->setEnabled(page_ < maxPage_);
  onPage_(page_, step);
}
