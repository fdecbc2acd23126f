/*
 * Derives the picture's path from the grade, so "type_gold" loads token_gold.png, and sets a count
 * beside it that reads "0" until the first update().
 */
#include "ui/amounts/PUserTokenTF.h"

#include "platform/data/Strings.h"

namespace {

constexpr Point kAmountPosition{50, 12};

}  // namespace

PUserTokenTF::PUserTokenTF(std::string_view grade, uint32_t color, double x, double y) {
  setPosition(x, y);
  for (std::string_view known : {TYPE_BRONZE, TYPE_SILVER, TYPE_GOLD, TYPE_PLATINA, TYPE_DIAMOND}) {
    if (grade == known) addImage({}, concat("assets/images/img/", replaceFirst(grade, "type_", "token_"), ".png"));
  }
  amount_ = addLabel(kAmountPosition, "0", {.color = color, .size = 28});
}
