/*
 * Places the pieces that two views have in common by the list's position and the window's edges.
 * addHint() works from the right inwards: it finds where the row must end, takes off the button
 * and its gap, and gives the text what is left; the button then follows the text's actual width.
 */
#include "view/scene/menpaiJieyi/common/ViewFrame.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/text/TextField.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/menpaiJieyi/MPJYControl.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"
#include "view/scene/menpaiJieyi/common/MPJYPanel.h"

namespace ViewFrame {
namespace {

constexpr double kCloudScale = 1.5;
constexpr double kHintAbove = 48;
constexpr double kTextFromList = 40;
constexpr double kSwitchGap = 10;
constexpr double kRowGap = 8;

}  // namespace

void addHint(RSprite& view, const std::string& html, std::function<void()> onSwitch, double keptRight) {
  const Point list = MPJYControl::getHeadListXY();
  const double y = list.y - kHintAbove;
  view.addImage({list.x, y}, "assets/images/img/gantanhao.png");
  const auto button =
      make<PBmpButton>(MenpaiJieyiScene::getInstance().bigImages(), "点选侠客", [go = std::move(onSwitch)] { go(); });
  // The nearer limit wins: with the list's limit at 930 and countLeft() at 700, the row ends at
  // 700 - 8 = 692.
  const double rowEnd = std::min(list.x + MPJYControl::kListWidth - keptRight, MPJYPanel::countLeft()) - kRowGap;
  const double textAt = list.x + kTextFromList;
  // The button is made before the text because its width is needed here. A row too narrow for both
  // gives the text a width of 0, not a negative one.
  const auto text = view.addLabel({textAt, y + 4}, html,
                                  {.color = 0xFFF1D4,
                                   .size = 22,
                                   .width = std::max(0.0, rowEnd - button->width() - kSwitchGap - textAt),
                                   .outline = RFilter::BORDER_BLACK});
  view.addChild(button, {textAt + text->textWidth() + 2 * TextField::kGutter + kSwitchGap, y - 6});
}

void addCloud(RSprite& view) {
  const Ref<Bitmap> cloud = view.addPicture({}, MenpaiJieyiScene::getInstance().bigImages(), "yun");
  cloud->setHeight(cloud->height() * kCloudScale);
  cloud->setWidth(GameManager::windowsWidth);
  // Taken after the height is scaled, or the cloud would not end at the window's bottom edge.
  cloud->setY(GameManager::windowsHeight - cloud->height());
}

}  // namespace ViewFrame
