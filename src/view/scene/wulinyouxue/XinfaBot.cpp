/*
 * Shows a branch's current and next inner arts as two texts beside an icon. The constructor
 * measures the label pictures from the hub's sheet and sets the texts to their right; update()
 * fills them with names looked up by node id. It counts on the ids within a branch being
 * consecutive.
 */
#include "view/scene/wulinyouxue/XinfaBot.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/XinfaTb.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/ItemXinfaIDBox.h"
#include "view/scene/wulinyouxue/WulinYouxueScene.h"
#include "view/scene/wulinyouxue/XinfaBranch.h"

namespace {

constexpr uint32_t kTextNotLearnt = 9066;
constexpr uint32_t kTextNoNext = 39001;
constexpr char kRed[] = "#E60000";
constexpr char kLearnt[] = "#10fec4";
constexpr char kNext[] = "#ff6204";
constexpr int kIconSizeType = 5;
constexpr Point kIconAt{10, 8};
constexpr Point kCurrentAt{110, 18};
constexpr Point kNextAt{110, 58};
constexpr double kTextGap = 8;
constexpr double kTextSize = 22;

}  // namespace

XinfaBot::XinfaBot() {
  WulinYouxueScene& hub = WulinYouxueScene::getInstance();
  add<Bitmap>(RTools::getGrid9BitmapData(hub.getD("xinfa/bg_info"), kSize.width, kSize.height, Padding(5)));
  icon_ = addAt<ItemXinfaIDBox>(kIconAt, 0, 0, 0, kIconSizeType);
  const auto currentLabel = addChild(hub.getB("xinfa/curr", kCurrentAt.x, kCurrentAt.y));
  const auto nextLabel = addChild(hub.getB("xinfa/next", kNextAt.x, kNextAt.y));
  // Both texts share a width reckoned from the first label, with a gap on either side of the text:
  // for a label 60 wide it is 580 - 110 - 60 - 16 = 394.
  const LabelStyle style{.size = kTextSize, .width = kSize.width - kCurrentAt.x - currentLabel->width() - 2 * kTextGap};
  current_ = addLabel({kCurrentAt.x + currentLabel->width() + kTextGap, kCurrentAt.y}, {}, style);
  next_ = addLabel({kNextAt.x + nextLabel->width() + kTextGap, kNextAt.y}, {}, style);
}

void XinfaBot::update(const XinfaNode& node) {
  icon_->updateID(node.id);
  // A node not yet learnt is itself the one to study next, so its own id is the starting value.
  int nextId = node.id;
  if (!node.learnt()) {
    current_->setHtml(Lan::t(kTextNotLearnt, kRed));
  } else {
    const auto art = getTb<XinfaTb>(node.id);
    if (!art) return;
    current_->setHtml(RTools::textAddColor(art->name, kLearnt));
    // After a learnt node the next has the following id. Past the end of a branch, as with 101012
    // after 101011, the lookup is expected to find no art, and the text for no next art appears.
    nextId = node.id + 1;
  }
  const auto next = getTb<XinfaTb>(nextId);
  next_->setHtml(next ? RTools::textAddColor(next->name, kNext) : Lan::t(kTextNoNext, kRed));
}
