/*
 * Shows a mail's drops as a paged strip of icons over a background. The strip hands a DropRecord
 * to each box, which draws the icon and its count.
 */
#include "view/ui/mail/EmailAwardPanel.h"

#include "core/rtools/Format.h"
#include "model/drop/DropRecord.h"
#include "platform/display/Bitmap.h"
#include "ui/base/RFilter.h"
#include "ui/icon/IconSize.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/list/BasicPageRender.h"
#include "ui/list/RPageMovePanel.h"
#include "view/ui/mail/EmailDescTxtPanel.h"

namespace {

constexpr int kFrameStyle = 5;
constexpr double kCountInTenThousandsFrom = 100000;
constexpr double kCountRight = 82;

class EmailAwardBox : public BasicPageRender<DropRecord> {
  void render() override {
    disposeChildren();
    // A box without a record stays empty; its old children are already gone by then.
    if (isNull()) return;
    add<ItemDropDataBox>(data(), 0, 0, kFrameStyle);
    // A longer count, with its unit word, is set smaller to begin no further left than the icon.
    const double iconLeft = IconSize::ofDrop(kFrameStyle).inset;
    // Counts are right-aligned to end at x 82 whatever the icon's inset, and numToWan is given
    // 100000 as its threshold.
    addLabel(
        {iconLeft, 58}, RTools::numToWan(data().num, kCountInTenThousandsFrom),
        {.size = 20, .width = kCountRight - iconLeft, .align = TextAlign::Right, .outline = RFilter::BORDER_BLACK});
  }
};

}  // namespace

EmailAwardPanel::EmailAwardPanel(const Ref<CBigImages>& sheet, const DropList& drops) : RSprite(true) {
  addPicture({}, sheet, "奖励");
  addChild(EmailDescTxtPanel::makeBackground(125), {0, 36});
  const auto strip = addAt<RPageMovePanel<EmailAwardBox>>({8, 44}, PageLayout{5, 1, {97, 93}, {465, 90}});
  strip->setData(drops);
}
