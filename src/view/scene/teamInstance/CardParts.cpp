/*
 * Lays out and fills rows of drop icons, swaps pictures from the scene's sheet, and lights a card
 * while its button is held. showDrops relies on the nesting that addDrops makes, with each icon
 * directly on its back.
 */
#include "view/scene/teamInstance/CardParts.h"

#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"

namespace teamInstance::CardParts {

namespace {

constexpr int kIconClass = 2;
constexpr double kIconScale = 0.75;

}  // namespace

std::vector<Ref<ItemDropDataBox>> addDrops(RSprite& parent, Point at, int count, int perLine) {
  const auto& sheet = TeamInstanceScene::getInstance().bigImages();
  std::vector<Ref<ItemDropDataBox>> icons;
  for (int i = 0; i < count; ++i) {
    const Point place = at + Point((i % perLine) * kDropPitch, (i / perLine) * kDropPitch);
    const auto back = parent.addAt<RSprite>(place, true);
    if (sheet) back->addPicture({}, sheet, "main/iconBG");
    const auto icon = back->add<ItemDropDataBox>(std::nullopt, 0, 0, kIconClass);
    icon->setScale(kIconScale);
    icons.push_back(icon);
  }
  return icons;
}

// With three icons and two drops, the third icon is emptied and hidden; drops beyond the last icon
// are not shown.
void showDrops(const std::vector<Ref<ItemDropDataBox>>& icons, const DropList& drops, bool hideEmpty) {
  for (size_t i = 0; i < icons.size(); ++i) {
    const bool filled = i < drops.size();
    icons[i]->updateData(filled ? std::optional(drops[i]) : std::nullopt);
    icons[i]->setVisible(filled);
    // The icon's parent is its back, so hiding that removes the whole place instead of leaving an
    // empty frame.
    if (hideEmpty && icons[i]->parent()) icons[i]->parent()->setVisible(filled);
  }
}

void showPicture(RSprite& holder, const std::string& region) {
  holder.disposeChildren();
  // An answer may come after the scene, and its sheet, have gone.
  if (const auto& sheet = TeamInstanceScene::getInstance().bigImages()) holder.addPicture({}, sheet, region);
}

// The overlay lies on top of the card and ignores the mouse, so the button beneath keeps getting
// its events. Release, leaving and release outside all switch it off; without one of them it could
// stay lit.
void highlightWhilePressed(RSprite& card, DisplayObject& button, Ref<DisplayObject> overlay) {
  overlay->setVisible(false);
  overlay->setMouseEnabled(false);
  card.addChild(overlay);
  const auto off = [overlay] { overlay->setVisible(false); };
  card.listen(button, Mouse::kDown, [overlay] { overlay->setVisible(true); });
  card.listen(button, Mouse::kUp, off);
  card.listen(button, Mouse::kOut, off);
  card.listen(button, Mouse::kReleaseOutside, off);
}

}  // namespace teamInstance::CardParts
