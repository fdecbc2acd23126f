/*
 * Lays out one award from a table row: box picture, coloured name and four lines of text. The
 * row's id alone picks both picture and colour, which repeat every six ids.
 */
#include "view/ui/arena/ArenaAwardItem.h"

#include "core/Lan.h"
#include "view/ui/arena/ArenaUI.h"

namespace {

constexpr int kNameText = 36021;
constexpr const char* kColors[] = {"#5db10a", "#ffea00", "#E60000", "#ff6204", "#9933FF", "#005a8d"};
constexpr Point kBoxAt{6, 20}, kTextAt{96, 0};
constexpr double kTextWidth = 176;
constexpr double kLineY = 121;

}  // namespace

int ArenaAwardItem::boxNumber(int id) {
  // Adding 6 keeps negative ids in range: 7 gives 1, 6 gives 6 and -1 gives 5.
  const int n = ((id % 6) + 6) % 6;
  return n == 0 ? 6 : n;
}

// Ids 6 and 12 take the first colour and id 1 the second.
const char* ArenaAwardItem::colorOf(int id) { return kColors[((id % 6) + 6) % 6]; }

ArenaAwardItem::ArenaAwardItem(const Value& row) {
  const int id = row["id"].toInt();
  addChild(ArenaUI::getInstance().getB(concat("box_tips/box_", boxNumber(id))), kBoxAt);
  std::string text = Lan::t(kNameText, colorOf(id), row["box_type"].toString());
  for (const char* column : {"wuhun_para", "jingyan_para", "minsheng_para", "lingpai_para"}) {
    text += "<br>" + row[column].toString();
  }
  addLabel(kTextAt, text, {.color = 0xFFF1D4, .size = 18, .width = kTextWidth, .wrap = true});
  addImage({0, kLineY}, "assets/images/img/img_line");
}
