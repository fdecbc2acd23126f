/*
 * Builds the common part of a list row once and refills it for each item. The constructor lays out
 * both buttons and both marks, update chooses which of them show and then calls the subclass's
 * fill, which sets the name through showName. The current item is kept in the row, so one row can
 * serve different items over time.
 */
#include "view/ui/dizi/role/rows/MsgBar.h"

#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "view/ui/dizi/DiziLook.h"

namespace {

// The button stands in the row's middle, the tick of the worn row in its corner above it.
constexpr Point kMarkAt{346, 1};
constexpr double kMarkScale = 0.7;
constexpr double kNameGap = 6;
constexpr uint32_t kHighlightColor = 0xFFC933;

}  // namespace

MsgBar::Backgrounds MsgBar::Backgrounds::draw() {
  const auto tint = make<Shape>();
  // The outline is centred on its path, so the inset of 3 keeps the line, 1.5 to each side, inside
  // the bitmap.
  tint->graphics().lineStyle(3, kHighlightColor).beginFill(kHighlightColor, 0.2);
  tint->graphics().drawRoundRect(3, 3, kSize.width - 6, kSize.height - 6, 16).endFill();
  const auto worn = make<BitmapData>(kSize.width, kSize.height);
  worn->draw(tint);
  return {make<GridBitmapShape>(diziSheet().getBitmapData("else/bg_item"), kSize, Padding(20))->bitmapData(), worn};
}

MsgBar::MsgBar(const Backgrounds& backgrounds, Handler onButton) : RSprite(true) {
  add<Bitmap>(backgrounds.plain);
  highlight_ = add<Bitmap>(backgrounds.worn);
  addPicture({10, 10}, diziSheet(), "role/msg/iconBG");
  mark_ = addPicture(kMarkAt, diziSheet(), "else/yzb");
  mark_->setScale(kMarkScale);
  // A long name is set smaller to end short of the button, which stands as high as the name.
  name_ = addLabel({kTextLeft, 11}, "", {.size = 21, .bold = true, .width = kButtonAt.x - kTextLeft - kNameGap});
  // Both buttons share one place, and update shows just one. They read item_ when clicked, so they
  // report the item of the latest update.
  remove_ = addAt<PBmpButton>(kButtonAt, diziSheet(), "role/msg/btn_disboard_", [=, this] { onButton(item_, true); });
  equip_ = addAt<PBmpButton>(kButtonAt, diziSheet(), "role/msg/btn_replace_", [=, this] { onButton(item_, false); });
  remove_->moveClickNum = equip_->moveClickNum = Tap::kTravel;
}

void MsgBar::update(const SlotItem& item, const SlotChoices& choices) {
  item_ = item;
  // An item equal to the slot's own counts as worn; list puts that one first.
  const bool worn = item == choices.current;
  highlight_->setVisible(worn);
  mark_->setVisible(worn);
  remove_->setVisible(worn);
  equip_->setVisible(!worn);
  equip_->setEnabled(choices.canTake(item));
  fill(item, choices);
}

void MsgBar::showName(const std::string& name, const std::string& htmlColor) {
  name_->setHtml(RTools::plainInColor(name, htmlColor));
}
