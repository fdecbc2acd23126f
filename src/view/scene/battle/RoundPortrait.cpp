/*
 * Adds a portrait hidden, then scales, places and shows it once its image arrives, under a mask
 * whose circle follows the chosen frame size.
 */
#include "view/scene/battle/RoundPortrait.h"

#include "model/tb/IconPath.h"
#include "platform/display/Shape.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

struct Cut {
  double scale;
  double top;
  Point centre;
  double radius;
  Rect opening;
};

constexpr Cut kSmall{0.7, -10, {39, 33}, 33, {0, -50, 70, 85}};
constexpr Cut kLarge{0.8, -4, {51, 40}, 40, {0, -50, 91, 95}};

}  // namespace

RoundPortrait::RoundPortrait(const std::string& iconId, bool small) {
  if (iconId.empty()) return;
  const Cut& cut = small ? kSmall : kLarge;
  const auto portrait = add<CSpriteImageCache>(headIconPath(iconId), [&cut](CSpriteImageCache& image) {
    image.setScale(cut.scale);
    // Centres the picture on the circle: with `kLarge`, a width of 80 puts its left edge at 51 -
    // 40 = 11.
    image.setPosition(cut.centre.x - image.width() / 2, cut.top);
    image.setVisible(true);
  });
  portrait->setVisible(false);

  const auto window = make<Shape>(cut.opening);
  window->graphics().beginFill(0).drawCircle(cut.centre.x, cut.centre.y, cut.radius).endFill();
  portrait->setMask(window);
}
