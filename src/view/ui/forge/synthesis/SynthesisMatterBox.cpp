#include "view/ui/forge/synthesis/SynthesisMatterBox.h"

#include "core/ConfigManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/synthesis/InfoSysnthesisManager.h"

namespace {

constexpr Point kIcon{38, 52};  // 64 pixels wide.
constexpr int kIconClass = 3;
constexpr Point kGlow{29, 43};
constexpr Point kName{10, 140};
constexpr int kLongestName = 8;

}  // namespace

void SynthesisMatterBox::showData() {
  disposeChildren();
  const Ref<MatterTb>& product = data()->matterTb;
  addPicture({}, forgeSheet(), "synthesis/img_box_bg");
  light_ = addPicture({}, forgeSheet(), "synthesis/img_box_light");
  add<ItemMatterTbBox>(product, kIcon.x, kIcon.y, kIconClass, false);
  glow_ = add<CMovieBigImagesTexiao>("item_70x70", kGlow.x, kGlow.y);
  if (ConfigManager::areaLan != kAreaVietnam) {
    addLabel(kName, RTools::getTxtLenToShrinkage(product->name(), kLongestName),
             {.color = RTools::getTFColor(product->colors),
              .size = 22,
              .width = kSize.width - 2 * kName.x,
              .align = TextAlign::Center});
  }
  showSelect();
  update();
}

void SynthesisMatterBox::showSelect() {
  light_->setVisible(select());
  setMouseClick(!select());
}

void SynthesisMatterBox::update() { glow_->update(blueprintData().isCraftable(*data())); }
