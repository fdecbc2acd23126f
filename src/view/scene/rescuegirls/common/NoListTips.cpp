/*
 * Turns a type number into one or two rows, each a picture with or without a button to another
 * screen. One local builder lays out all rows, and only their height on the hint differs.
 */
#include "view/scene/rescuegirls/common/NoListTips.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "platform/data/Strings.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/rescuegirls/common/BtnMovie.h"

namespace rescuegirls {
namespace {

constexpr char kFolder[] = "assets/images/ui/rescuegirls/common/else/";
constexpr Point kPicture{40, 30}, kButton{470, 60};
constexpr double kSecondRow = 200;

std::string path(const char* name) { return concat(kFolder, name); }

void toRecruiting() { Screens::open(GameManager::RECRUIT); }

// DIZI is opened after MAIN, so it is the last screen asked for.
void toDisciples() {
  Screens::open(GameManager::MAIN);
  Screens::open(GameManager::DIZI);
}

}  // namespace

NoListTips::NoListTips(int type) : RSprite(true) {
  // The white ground is 190 high, too low for type 3, whose second row starts 200 further down.
  if (type != 3) {
    add<PSwfBitmap>(path("bg_white.png"), 0, 0, [](PSwfBitmap& white) { white.setSize(kArea.width, kArea.height); });
  }
  const auto row = [this](double y, const char* picture, const char* button, Action onClick) {
    addImage({kPicture.x, kPicture.y + y}, path(picture));
    // A null button name leaves the picture on its own, and the action is then unused.
    if (button) addAt<BtnMovie>({kButton.x, kButton.y + y}, path(button), std::move(onClick));
  };
  switch (type) {
    case 0: row(0, "img_dizi.png", "img_zm.png", toRecruiting); break;
    case 1: row(0, "font_levelLimit.png", "img_update.png", toDisciples); break;
    case 2: row(0, "font_gy.png", nullptr, {}); break;
    case 3:
      row(0, "font_levelLimit.png", "img_update.png", toDisciples);
      // With the offset of 200 this picture stands at y 230 and its button at y 260.
      row(kSecondRow, "img_dizi.png", "img_zm.png", toRecruiting);
      break;
    // Every number outside 0 to 3 ends here, 4 included.
    default: row(0, "font_nogy.png", nullptr, {});
  }
}

}  // namespace rescuegirls
