/*
 * Draws a hero's card in two sizes around one shared bust, ItemYxpNpc, which a BustLook fits to
 * the card. Each render() clears the cell and stacks background, bust and frame in that order, so
 * that the frame lies over the bust. The small card picks its frame by the hero's colors, while
 * the big one uses the two pictures it holds.
 */
#include "view/scene/recruit/alert/ItemYxp.h"

#include "core/ColorManager.h"
#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "view/scene/recruit/NowRecruitScene.h"

namespace {

struct BustLook {
  Size card;
  double startScale;
  double scale;
  double plateStretch;
  double nameSize;
};
constexpr BustLook kSmall{{160, 176}, 0.3, 0.45, 1, 18};
constexpr BustLook kBig{ItemYxp2::kSize, 0.8, 0.93, 1.9, 24};
constexpr double kBorder = 5;

// The bust with its name plate.
class ItemYxpNpc : public RSprite {
 public:
  ItemYxpNpc(const BustLook& look, const HeroCatalogue::Entry& hero) {
    const Size card = look.card;
    const auto window = add<RSprite>();
    // Keeps the bust 5 inside each edge: a card of 160 by 176 shows it from 5, 5 over 150 by 166.
    window->setClipRect(Rect(0, 0, card.width, card.height).inflated(-kBorder));
    const auto bust =
        window->addAt<CSpriteImageCache>({card.width / 2, 0}, concat("assets/images/npc/busts/", hero.icon_id, ".png"),
                                         [this, scale = look.scale](CSpriteImageCache& loaded) {
                                           // The width is known only once the picture has loaded;
                                           // half of it as pivot keeps the bust centred while it
                                           // grows.
                                           loaded.setPivot(loaded.localBounds().width / 2, 0);
                                           tween(loaded, 0.5s, {.scale = scale, .alpha = 1});
                                         });
    bust->setScale(look.startScale);
    bust->setAlpha(0);
    if (hero.isHave) {
      addName(look, hero);
    } else {
      ColorManager::Colorjy(*bust);
      // The dimming is put on the whole sprite, because the bust's own alpha is tweened up to 1.
      setAlpha(0.6);
    }
  }

 private:
  void addName(const BustLook& look, const HeroCatalogue::Entry& hero) {
    if (hero.npc_name.empty()) return;
    const Point middle{look.card.width / 2, look.card.height - 24};
    const auto plate = addPicture({}, hallSheet(), "continue/bg_name");
    plate->setScaleX(look.plateStretch);
    plate->centerOn(middle);
    const std::string color = RTools::getTFColorHtml2(HeroCatalogue::qualityOf(hero.colors));
    addChild(RTextField::nameOnDark({}, hero.npc_name, color, {.size = look.nameSize}))->centerOn(middle);
  }
};

}  // namespace

void ItemYxp::render() {
  disposeChildren();
  addPicture({}, hallSheet(), "yxp/bg_item");
  add<ItemYxpNpc>(kSmall, data());
  addPicture({}, hallSheet(), concat("yxp/bg", data().colors));
}

void ItemYxp2::render() {
  disposeChildren();
  add<Bitmap>(background_);
  add<ItemYxpNpc>(kBig, data());
  add<Bitmap>(frame_);
}
