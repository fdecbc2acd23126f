#include "view/scene/menpaiJieyi/common/ViewFrame.h"

#include "core/GameManager.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/menpaiJieyi/MPJYControl.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"

namespace ViewFrame {
namespace {

constexpr double kCloudScale = 1.5;
constexpr double kHintAbove = 48;

}  // namespace

void addHint(RSprite& view, const std::string& html, std::function<void()> onSwitch) {
  const Point list = MPJYControl::getHeadListXY();
  const double y = list.y - kHintAbove;
  view.addImage({list.x, y}, "assets/images/img/gantanhao.png");
  const auto text =
      view.addLabel({list.x + 40, y + 4}, html, {.color = 0xFFF1D4, .size = 22, .outline = RFilter::BORDER_BLACK});
  view.addAt<PBmpButton>({list.x + 50 + text->width(), y - 6}, MenpaiJieyiScene::getInstance().bigImages(), "点选侠客",
                         [go = std::move(onSwitch)] { go(); });
}

void addCloud(RSprite& view) {
  const Ref<Bitmap> cloud = view.addPicture({}, MenpaiJieyiScene::getInstance().bigImages(), "yun");
  cloud->setHeight(cloud->height() * kCloudScale);
  cloud->setWidth(GameManager::windowsWidth);
  cloud->setY(GameManager::windowsHeight - cloud->height());
}

}  // namespace ViewFrame
