/*
 * Builds a treasure row once, in its constructor, from pictures the treasure window owns. The
 * row's background is the window's shared bitmap, so the window must have its sheet loaded and
 * that bitmap made before the first row is created. The item boxes all take the same placeholder
 * id.
 */
#include "view/scene/voyage/treasure/ItemTreasure.h"

#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "view/scene/voyage/treasure/VoyageTreasureUI.h"

namespace {

// The placeholder's name, as the list shows it until a source of treasures exists.
constexpr char kPlaceholderName[] = "武当山全真教";
constexpr int kItemId = 0;
constexpr int kSmallBoxes = 5;
constexpr Point kStripAt{24, 30};
constexpr double kBoxPitch = 95;
constexpr Point kButtonBackAt{500, 22};
constexpr Point kButtonAt{520, 38};
constexpr Point kLargeAt{660, 14};
constexpr Point kBubbleAt{780, 20};
constexpr Point kNameAt{792, 36};

}  // namespace

ItemTreasure::ItemTreasure() {
  const VoyageTreasureUI& window = VoyageTreasureUI::getInstance();
  const auto& sheet = window.bigImages();
  addChild(make<Bitmap>(window.itemBMD()));
  const auto strip = addAt<RSprite>(kStripAt);
  // The boxes stand at x 0, 95, 190, 285 and 380 within the strip.
  for (int box = 0; box < kSmallBoxes; ++box) strip->addAt<ItemMatterIDBox>({box * kBoxPitch, 0}, kItemId, 0, 0, 1);
  addPicture(kButtonBackAt, sheet, "item_bg");
  // Nothing says yet what a treasure is exchanged for.
  addAt<PBmpButton>(kButtonAt, sheet, "btn_dui");
  addAt<ItemMatterIDBox>(kLargeAt, kItemId, 0, 0, 4);
  addPicture(kBubbleAt, sheet, "quan");
  addLabel(kNameAt, kPlaceholderName, {.color = 0x530E06, .size = 26, .bold = true, .width = 100, .wrap = true});
}
