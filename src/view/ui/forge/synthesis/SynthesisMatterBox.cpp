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
constexpr Point kName{10, 140};
constexpr int kLongestName = 8;
constexpr double kNameSize = 22, kSmallestName = 16;

}  // namespace

void SynthesisMatterBox::showData() {
  disposeChildren();
  const Ref<MatterTb>& product = data()->matterTb;
  addPicture({}, forgeSheet(), "synthesis/img_box_bg");
  light_ = addPicture({}, forgeSheet(), "synthesis/img_box_light");
  add<ItemMatterTbBox>(product, kIcon.x, kIcon.y, kIconClass, false);
  glow_ = add<CMovieBigImagesTexiao>("item_70x70", kGlow.x, kGlow.y);
  if (ConfigManager::areaLan != kAreaVietnam) {
    const double room = kSize.width - 2 * kName.x;
    addLabel(
        kName, RTextField::nameWithin(product->name(), kLongestName, room, kNameSize, kSmallestName),
        {.color = RTools::getTFColor(product->colors), .size = kNameSize, .width = room, .align = TextAlign::Center});
  }
  showSelect();
  update();
}

void SynthesisMatterBox::showSelect() {
  light_->setVisible(select());
  setMouseClick(!select());
}

void SynthesisMatterBox::update() { glow_->update(blueprintData().isCraftable(*data())); }
