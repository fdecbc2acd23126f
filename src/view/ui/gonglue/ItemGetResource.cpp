/*
 * Lays out one row of the list: icon, name, needed level, description and stars, with a button at
 * the right that jumps to the feature named by the way's entrance.
 */
#include "view/ui/gonglue/ItemGetResource.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"

namespace {

constexpr uint32_t kNeededLevelText = 38000;
constexpr LabelStyle kHeadStyle{.color = ColorManager::TXT_COLOR_BLUE, .bold = true, .width = 122};

// One to five stars in a row.
class StarLevel : public RSprite {
 public:
  StarLevel(CBigImages& sheet, int level) {
    // A level outside the range is pulled into it: 0 shows one star, 8 shows five. The fifth star
    // stands at x = 140.
    for (int i = 0; i < std::clamp(level, 1, 5); ++i) addPicture({i * 35, 0}, sheet, "star")->setScale(0.8);
  }
};

}  // namespace

ItemGetResource::ItemGetResource(CBigImages& sheet, Ref<BitmapData> background, const ResourceWay& way)
    : RSprite(true) {
  add<Bitmap>(std::move(background));
  const auto frame = addPicture({10, 0}, sheet, "bg_item");
  addImage(frame->position() + Point(20, 17), "assets/images/icon/gonglue/" + way.icon + ".jpg");
  addLabel({115, 20}, way.name, kHeadStyle);
  addLabel({115, 60}, Lan::t(kNeededLevelText, ColorManager::HTML_COLOR_RED_LIGHT, way.need_level), kHeadStyle);
  addLabel({240, 10}, way.desc, {.color = ColorManager::TXT_COLOR_BLACK, .width = 320, .wrap = true});
  const auto caption = addPicture({570, 30}, sheet, "tips_level");
  addAt<StarLevel>({caption->bounds().right() + 5, caption->y()}, sheet, way.star_level);

  // The entrance is copied into the callback, because the way is only borrowed for the constructor
  // and the press comes later.
  const auto go = addAt<PBmpButton>({815, 5}, sheet, "btn_go",
                                    [word = way.entrance] { SystemJumpManager::jump(make<InfoSystemJump>(word)); });
  go->moveClickNum = Tap::kTravel;
  // A way that isn't open keeps its row, but its button is disabled.
  go->setEnabled(way.open);
}
