/*
 * Supplies the parts that fight rows are put together from. The functions keep no state: they add
 * to the row they are given, with pictures from the hub's sheet, or return label text.
 */
#include "view/scene/fwqWarScene/ReportRows.h"

#include "core/rtools/Html.h"
#include "ui/base/RSprite.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"

namespace ReportRows {

void addGround(RSprite& row, const std::string& region, bool placeholder) {
  const auto ground = row.addPicture({}, FWQwarScene::getInstance()._bigImages, region);
  if (placeholder) ground->setAlpha(0.5);
}

// The button belongs to the row's children, so it goes when the row clears them to draw another
// fight; the action must therefore carry what it needs, such as the report id.
Ref<RButton> addReplay(RSprite& row, double x, double y, std::function<void()> replay) {
  const auto button = row.add<PSwfLoaderButton>(
      StatePaths{"assets/images/button/warNewBtn_1.swf", "assets/images/button/warNewBtn_2.swf",
                 "assets/images/button/warNewBtn_3.swf"},
      [replay = std::move(replay)] { replay(); });
  button->setPosition(x, y);
  button->moveClickNum = Tap::kTravel;
  return button;
}

// Both names pass through plainInColor; the server's colour is the caller's choice, the player's
// is fixed.
std::string serverAndName(const Value& server, const std::string& serverColor, const Value& name) {
  // The gap is drawn as blanks, which the label keeps.
  return RTools::plainInColor(server.toString(), serverColor) + "&nbsp;&nbsp;" +
         RTools::plainInColor(name.toString(), "#ff9b19");
}

}  // namespace ReportRows
