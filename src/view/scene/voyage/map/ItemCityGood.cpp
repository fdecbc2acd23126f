/*
 * Builds one goods cell from a server entry, adding a badge when special_type equals kSpecial.
 */
#include "view/scene/voyage/map/ItemCityGood.h"
#include "platform/data/Strings.h"

#include "view/scene/voyage/com/ComGoodsIDBox.h"
#include "view/scene/voyage/map/MapShowScene.h"

namespace {

constexpr int kIconSize = 4;
constexpr double kIconWidth = 110;
constexpr double kNameY = 110;
const LabelStyle kNameStyle{.color = 0x530E06, .size = 24, .width = 110, .align = TextAlign::Center};

}  // namespace

ItemCityGood::ItemCityGood(const Value& goods) {
  const auto icon = addAt<ComGoodsIDBox>({0, 0}, goods["goods_id"].toInt(), 0, 0, kIconSize);
  if (goods["special_type"].toInt() == kSpecial) addChild(MapShowScene::getInstance().getB("alert/tejia"));
  // The name comes from the icon, which must therefore be built first. It is escaped because
  // labels read markup.
  addLabel({(kIconWidth - kNameStyle.width) / 2, kNameY}, escapeHtml(icon->goodsName), kNameStyle);
}
