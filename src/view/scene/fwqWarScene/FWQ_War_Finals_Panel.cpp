/*
 * Fills a sideways strip with one box per pair. initPanel makes the scroll and its container and
 * must come before data, which otherwise does nothing.
 */
#include "view/scene/fwqWarScene/FWQ_War_Finals_Panel.h"

#include "core/StageArea.h"
#include "ui/scroll/PScroll.h"
#include "ui/scroll/PScrollContainer.h"
#include "view/scene/fwqWarScene/FWQ_War_Finals_Item.h"
#include "view/scene/fwqWarScene/SideStrip.h"

namespace {

constexpr double kHeight = 452;

}  // namespace

void FWQ_War_Finals_Panel::initPanel(Ref<CBigImages> sheet) {
  sheet_ = std::move(sheet);
  const SideStrip strip = SideStrip::add(*this, kHeight);
  scroll_ = strip.scroll;
  content_ = strip.content;
}

void FWQ_War_Finals_Panel::data(const Value& reply) {
  if (!content_) return;
  int i = 0;
  for (const Value& pair : reply["all_event"]) {
    const auto box = make<FWQ_War_Finals_Item>();
    box->setData(pair);
    // Pair 2 lies at x 760. The container is rendered and the scroll updated once, after all the
    // boxes are in.
    content_->addItem(box, {kStep * i++, 0});
  }
  content_->render();
  scroll_->update();
}

// Also answers before initPanel and after dispose, with 0.
int FWQ_War_Finals_Panel::boxCount() const { return content_ ? static_cast<int>(content_->items().size()) : 0; }

void FWQ_War_Finals_Panel::dispose() {
  RSprite::dispose();
  scroll_ = nullptr;
  content_ = nullptr;
  sheet_ = nullptr;
}
