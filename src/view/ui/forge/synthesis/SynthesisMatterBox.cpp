#include "view/ui/forge/synthesis/SynthesisMatterBox.h"

#include "core/ConfigManager.h"
#include "core/rtools/Colors.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/text/RTextField.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/synthesis/InfoSysnthesisManager.h"

namespace {

constexpr Point kIcon{38, 52};  // 64 pixels wide.
constexpr int kIconClass = 3;
constexpr Point kGlow{29, 43};
constexpr Point kName{14, 140};  // Within the card's inner frame.
// Two lines start just below the icon, where their second stays clear of the frame's lower corners.
constexpr double kTwoLinesY = 120;
constexpr int kLongestName = 8;
// A name that one line could hold only below the smaller size takes two lines of it.
constexpr double kNameSize = 22, kSmallestName = 18;

}  // namespace

void SynthesisMatterBox::showData() {
  disposeChildren();
  const Ref<MatterTb>& product = data()->matterTb;
  addPicture({}, forgeSheet(), "synthesis/img_box_bg");
  light_ = addPicture({}, forgeSheet(), "synthesis/img_box_light");
  add<ItemMatterTbBox>(product, kIcon.x, kIcon.y, kIconClass, false);
  glow_ = add<CMovieBigImagesTexiao>("item_70x70", kGlow.x, kGlow.y);
  if (ConfigManager::areaLan != kAreaVietnam) {
    const LabelStyle style{.color = RTools::getTFColor(product->colors),
                           .size = kNameSize,
                           .width = kSize.width - 2 * kName.x,
                           .align = TextAlign::Center,
                           .twoLinesBelow = kSmallestName};
    const auto name = addLabel(kName, RTextField::nameWithin(product->name(), kLongestName, style), style);
    if (name->numLines() > 1) name->setY(kTwoLinesY);
  }
  showSelect();
  update();
}

void SynthesisMatterBox::showSelect() {
  light_->setVisible(select());
  setMouseClick(!select());
  // The chosen blueprint shows already, so it takes no tap; a press on it still drags the strip.
  setMouseEvent(!select(), InputOff::kChosen);
}

void SynthesisMatterBox::update() { glow_->update(blueprintData().isCraftable(*data())); }
