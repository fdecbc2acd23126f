/*
 * Lays out one chest row. The constructor places the parts that depend on the row number and an
 * empty label, and setData fills that label with the HTML that textOf builds from the table row.
 */
#include "view/ui/timeActivity/ItemScrollAward.h"

#include "core/ColorManager.h"
#include "platform/display/Bitmap.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/timeActivity/BossAwardAlert.h"

namespace {

constexpr Point kTitleAt{14, 30};
constexpr Point kIconAt{170, 12};
constexpr Point kTextAt{290, 14};
constexpr double kTextWidth = 460;
constexpr int kIconSize = 5;

}  // namespace

std::string ItemScrollAward::textOf(const Value& row) {
  std::string html;
  const std::string name = row["box_name"].toString();
  // The line break comes with the name, so a row without one starts directly with its rewards.
  if (!name.empty()) html += name + "<br/>";
  std::string rewards;
  for (const char* column : {"wuhun_para", "baiyin_para", "chenghun_para"}) {
    const std::string part = row[column].toString();
    if (part.empty()) continue;
    // Empty columns are passed over and the comma goes before later parts only: "a", "" and "b"
    // give "a,b".
    rewards += (rewards.empty() ? "" : ",") + part;
  }
  return html + "<font color='#530E06'>" + rewards + "</font>";
}

ItemScrollAward::ItemScrollAward(const Ref<CBigImages>& sheet, const Ref<BitmapData>& background, int rowNumber)
    : RSprite(true) {
  add<Bitmap>(background);
  // A row number without a picture in the sheet simply gets no title.
  if (sheet->hasImg(std::to_string(rowNumber))) addPicture(kTitleAt, sheet, std::to_string(rowNumber));
  if (const int chest = BossAwardAlert::chestItemOf(rowNumber)) addAt<ItemMatterIDBox>(kIconAt, chest, 0, 0, kIconSize);
  text_ =
      addLabel(kTextAt, "", {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = kTextWidth, .wrap = true});
}

void ItemScrollAward::setData(const Value& row) { text_->setHtml(textOf(row)); }
