#include "view/scene/huashanTop/ItemPlayer3D.h"

#include <algorithm>
#include <cmath>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "gpu/GpuStageStart.h"
#include "gpu/base/CMouseEvent3D.h"
#include "gpu/base/Compose.h"
#include "gpu/figure/CPlayer3D.h"
#include "gpu/figure/LoadPlayer3D.h"
#include "gpu/image/CImage3DCache.h"
#include "platform/data/Strings.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "ui/base/RFilter.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/huashanTop/HuashanTop.h"
#include "view/scene/huashanTop/HuashanTop3D.h"

namespace {

constexpr int kRankText = 36020;
constexpr double kFigureScale = 0.7, kGround = 180, kWidth = 120, kHeight = 180;
constexpr double kNamePlateY = 25, kNamePlateHeight = 30;
constexpr Point kRankPlateAt{5, kGround};
constexpr Size kRankPlate{110, 40};
constexpr double kRankInset = 4;  // From the rank plate's ends to its text.
constexpr Padding kNamePlateEnds{8};
constexpr double kNameInset = 8;      // From the plate's ends to the name.
constexpr double kWidestPlate = 180;  // The plate grows to a long name up to this; a longer one is set smaller.

// A plate of the classic sheet, in the shared GPU sheet under a key of its own.
Ref<CImage3DCache> plate(const std::string& region) {
  const auto& sheet = HuashanTop::getInstance().bigImages;
  const auto pixels = sheet ? sheet->getBitmapData(region) : nullptr;
  if (!pixels) return make<CImage3DCache>("bigImages_" + region);
  return make<CImage3DCache>("bigImages_" + region, *pixels);
}

// The name plate at that width, stretched between its ends; one picture for each width.
Ref<CImage3DCache> namePlate(double width) {
  if (width <= kWidth) return plate("main/bg_name");
  const auto& sheet = HuashanTop::getInstance().bigImages;
  const auto pixels = sheet ? sheet->getBitmapData("main/bg_name") : nullptr;
  const std::string key = concat("bigImages_main/bg_name_", static_cast<int>(width));
  if (!pixels) return plate("main/bg_name");
  return make<CImage3DCache>(
      key, *RTools::getGrid9BitmapData(pixels, static_cast<int>(width), kNamePlateHeight, kNamePlateEnds));
}

}  // namespace

const char* ItemPlayer3D::extraAwardIcon(int extraAward) {
  switch (extraAward) {
    case 1: return "assets/images/img/icon_credit_img.png";
    case 2: return "assets/images/img/icon_silver_small.png";
    default: return nullptr;
  }
}

ItemPlayer3D::ItemPlayer3D(int dir) : CSprite3D(true), dir_(dir) {
  CMouseEvent3D::addMouseEvent(*this, this, CMouseEvent3D::MouseEvent_Down, [this] {
    moves_ = 0;
    counting_ = listen(Stage::get(), Stage::kPointerMoved, [this] { ++moves_; });
  });
  CMouseEvent3D::addMouseEvent(*this, this, CMouseEvent3D::MouseEvent_Up, [this] {
    counting_.cancel();
    if (moves_ < kMovesOfADrag) HuashanTop::getInstance().pkNpc(data_);
  });
}

void ItemPlayer3D::update(const std::optional<PlayerData>& player) {
  data_ = player;
  setVisible(player.has_value());
  if (!player) return;
  discardChildren();
  graphics().clear();
  graphics().fillRect({0, 0, kWidth, kHeight}, 0, 0);
  if (const auto box = GpuStageStart::getChild<HuashanTop3D>()) {
    const auto figure = add<CPlayer3D>(box->getPlayerLoad(player->zm_icon_id));
    figure->setFacing(dir_);
    figure->setScale(kFigureScale, kFigureScale);
    figure->setPosition(60, kGround - CPlayer3D::PlayerHeight * kFigureScale);
    figure->setMouseEnabled(false);
  }
  const auto level =
      addText(*this, {0, 0}, concat("LV\uFF1A", player->level),
              {.color = 0xFFEA00, .size = 18, .bold = true, .width = kWidth, .align = TextAlign::Center});
  level->setX(std::floor((kWidth - level->textWidth()) / 2));
  // The name plate is dark: a name in a dark grade colour (the blue of the middle levels) gets the pale glow.
  const std::string ink = RTools::getTFColorHtml2(RTools::getLevelGrade(player->level));
  LabelStyle nameStyle{.size = 18, .width = kWidestPlate - 2 * kNameInset, .align = TextAlign::Center};
  if (RTools::isDarkInk(ink)) nameStyle.outline = RFilter::GLOW_PALE;
  const auto name = make<CText3D>(RTools::plainInColor(player->zm_name, ink), RTextField::label({}, "", nameStyle));
  name->setMouseEnabled(false);
  // The plate grows to a name wider than itself, its ends keeping their shape, and stays centred over the figure.
  const double plateWidth = std::clamp(std::ceil(name->textWidth() + 2 * kNameInset), kWidth, kWidestPlate);
  addChild(namePlate(plateWidth), {std::floor((kWidth - plateWidth) / 2), kNamePlateY});
  // A GPU text is as wide as its letters: it is centred on the plate by its own width.
  // Both texts stand in the middle of their plates' height, which they ran past at the foot.
  addChild(name, {std::floor((kWidth - name->textWidth()) / 2),
                  kNamePlateY + std::floor((kNamePlateHeight - name->textHeight()) / 2)});
  addChild(plate(rankPlate(player->rank)), kRankPlateAt);
  const auto rank = addText(*this, {}, Lan::t(kRankText, player->rank),
                            {.color = 0xFFF1D4, .size = 24, .bold = true, .width = kRankPlate.width - 2 * kRankInset});
  rank->setPosition(kRankPlateAt.x + std::floor((kRankPlate.width - rank->textWidth()) / 2),
                    kRankPlateAt.y + std::floor((kRankPlate.height - rank->textHeight()) / 2));
  if (const char* icon = extraAwardIcon(player->extra_award)) {
    const auto award = add<CImage3DCache>(icon);
    award->setScale(0.7, 0.7);
    award->setY(70);
  }
}
