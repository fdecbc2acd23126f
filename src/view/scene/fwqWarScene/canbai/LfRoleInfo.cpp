#include "view/scene/fwqWarScene/canbai/LfRoleInfo.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"

namespace {

constexpr double kPlateY = 340, kBustY = 60, kBustScale = 0.7, kWidth = 300;
constexpr double kPowerX = 264, kPlateEnd = 12;  // Where the power begins, and the plate's rim at its right end.

}  // namespace

void LfRoleInfo::update(const Value& entry) {
  if (!entry.isObject()) return;
  disposeChildren();
  // Name and server above the bust, the plate of level and power beneath it.
  const int grade = Stools::getUserColorByLevel(entry["level"].toInt());
  addLabel({0, 0}, RTools::plainInColor(entry["name"].toString(), RTools::getHTMLColor_2(grade)),
           {.size = 24, .width = kWidth, .align = TextAlign::Center});
  addLabel({0, 30}, escapeHtml(entry["server_name"].toString()),
           {.color = 0x165B9B, .size = 26, .bold = true, .width = kWidth, .align = TextAlign::Center});
  const auto bust =
      addAt<CSpriteImageCache>({40, kBustY}, concat("assets/images/npc/busts/", entry["zm_icon"].toString(), ".png"));
  bust->setScale(kBustScale);
  addPicture({10, kBustY + 10}, sheet_, "武林至尊字");
  const auto plate = addPicture({0, kPlateY}, sheet_, "img_zhanli");
  // Each beside its word on the plate; a power of the most digits is drawn smaller, to end within the plate.
  addAt<CBmpNumEasy>({86, kPlateY + 14}, entry["level"].toNumber(), 2);
  const auto power = addAt<CBmpNumEasy>({kPowerX, kPlateY + 10}, entry["power"].toNumber(), 8);
  power->fitTo(plate->width() - kPowerX - kPlateEnd);
}
