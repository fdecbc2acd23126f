/*
 * Lays out a fixed panel once, from the sheet of the open ShanDaoUI and a separate icon, and
 * afterwards changes only the number in gain_. The sheet must be loaded before the panel is made.
 */
#include "view/scene/voyage/shandao/InfoShow.h"

#include "core/rtools/Format.h"
#include "platform/display/Bitmap.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/shandao/ShanDaoUI.h"

namespace voyage {

namespace {

constexpr int kBorder = 20;
constexpr Point kHeaderAt{24, 16};
constexpr Point kLabelAt{40, 92};
constexpr Point kIconAt{240, 84};
constexpr Point kGainAt{300, 92};
constexpr uint32_t kGainColor = 0xFF6204;

}  // namespace

InfoShow::InfoShow() {
  setMouseEvent(false);
  const auto& sheet = ShanDaoUI::getInstance().bigImages();
  addChild(make<Bitmap>(
      RTools::getGrid9BitmapData(sheet->getBitmapData("条九宫格"), kSize.width, kSize.height, Padding(kBorder))));
  addPicture(kHeaderAt, sheet, "商道效果");
  addPicture(kLabelAt, sheet, "下一级字");
  addImage(kIconAt, "assets/images/img/icon_social_img.png");
  gain_ = addLabel(kGainAt, "0", {.color = kGainColor, .size = 30, .bold = true});
}

// Shows the difference, not the totals: 1200 now and 1500 next pass 300 to the formatter.
void InfoShow::setValue(double now, double next) { gain_->setHtml(RTools::numToWan(next - now)); }

}  // namespace voyage
