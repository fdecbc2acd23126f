/*
 * Shows a recipe blueprint and sends the request to craft it. The constructor lays out the frames,
 * arrows and button once; update() stores the blueprint, passes its texts and materials to the
 * left plate, and refills icons_, the one layer on the right plate whose content changes. The
 * button reads the stored blueprint when tapped, so it crafts the one shown last.
 */
#include "view/ui/forge/synthesis/SynthesisBotPanel2.h"

#include "core/ColorManager.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/synthesis/ProductPlate.h"

namespace {

// On the right plate.
constexpr Point kProductFrame{203, 8};
constexpr Point kProduct{213, 18};
constexpr Point kCaption{197, 112};
constexpr Point kLeftArrow{120, 40};
constexpr Point kRightArrow{395, 40};
constexpr Point kMaterialsFrame{15, 138};
constexpr Point kFirstMaterial{67, 153};
constexpr double kMaterialPitch = 155;
constexpr Point kCountFromMaterial{-35, 76};
constexpr Point kPlusFromMaterial{94, 17};
constexpr Point kButton{175, 272};
constexpr int kProductClass = 5, kMaterialClass = 2;

}  // namespace

SynthesisBotPanel2::SynthesisBotPanel2() : RSprite(true), plate_(add<ProductPlate>()) {
  const auto& sheet = forgeSheet();
  const auto right = addAt<RSprite>(ProductPlate::kRightPlate, true);
  right->add<GridBitmapShape>(sheet->getBitmapData("synthesis/img_left_bg"), ProductPlate::kRightPlateSize,
                              Padding(30));
  right->addPicture(kProductFrame, sheet, "zhuanyi/bg_icon");
  right->addPicture(kCaption, sheet, "synthesis/最终合成");
  right->addPicture(kLeftArrow, sheet, "synthesis/箭头");
  right->addPicture(kRightArrow, sheet, "synthesis/箭头")->setScaleX(-1);
  right->addAt<PGrid9BasicPanel>(kMaterialsFrame, 485, 132, Padding(10), "assets/images/img/img_guid9_7.swf",
                                 "img_guid9_7");
  // Two plus signs stand between the three materials, at x 67 + 94 = 161 and 316.
  for (const double x : {0.0, kMaterialPitch}) {
    right->addPicture(kFirstMaterial + kPlusFromMaterial + Point(x, 0), sheet, "synthesis/加号");
  }
  // A layer of its own, so that update() can empty it without touching the frames. It is added
  // after them and so lies on top.
  icons_ = right->add<RSprite>(true);
  right->addAt<PBmpButton>(kButton, sheet, "synthesis/打造", [this] {
    // There is no blueprint before the first update(), and a tap then does nothing.
    if (blueprint_) blueprintData().craft(blueprint_);
  });
}

void SynthesisBotPanel2::update(Ref<InfoSynthesisItem> blueprint) {
  blueprint_ = std::move(blueprint);
  // One list serves the plate and the icons, so both show the same needs.
  const auto materials = blueprintData().materialsOf(blueprint_->matterID);
  plate_->show(*blueprint_->matterTb, blueprint_->matterTb->description(), materials);

  icons_->disposeChildren();
  icons_->add<ItemMatterTbBox>(blueprint_->matterTb, kProduct.x, kProduct.y, kProductClass)->openTips();
  // The materials stand at x 67, 222 and 377. An empty list leaves only the product's icon.
  Point at = kFirstMaterial;
  for (const RecipeMaterial& material : materials) {
    icons_->add<ItemMatterTbBox>(getTb<MatterTb>(material.id), at.x, at.y, kMaterialClass)->openTips();
    // Only the owned count is coloured: 5 owned of 3 needed reads "5/3" with a green 5, and 2 of 3
    // has a light red 2.
    const std::string owned =
        RTools::textAddColor(concat(material.owned), material.isCovered() ? ColorManager::HTML_COLOR_GREEN
                                                                          : ColorManager::HTML_COLOR_RED_LIGHT);
    icons_->addLabel(at + kCountFromMaterial, concat(owned, "/", material.needed),
                     {.width = 140, .align = TextAlign::Center});
    at.x += kMaterialPitch;
  }
}
