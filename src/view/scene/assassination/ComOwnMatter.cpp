/*
 * Builds two icon and number pairs from the shared atlas, which has to be loaded first, and
 * rewrites just the numbers on update.
 */
#include "view/scene/assassination/ComOwnMatter.h"

#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "view/scene/assassination/AssassinationScene3D.h"

namespace assassination {
namespace {

constexpr uint32_t kYellow = 0xFFEA00;
constexpr double kTextY = 10, kGap = 60;

}  // namespace

ComOwnMatter::ComOwnMatter() : CSprite3D(false) {
  const auto& atlas = AssassinationScene3D::txtureAtals;
  const auto scroll = add<CImageTextture3D>(atlas->texture("图标1"));
  scrolls_ = addAt<CText3D>({scroll->width(), kTextY}, "60", kYellow, 26, true);
  // Positions follow the icon widths: a scroll icon 40 wide puts its number at 40 and the pouch
  // icon at 100.
  const auto pouch = addAt<CImageTextture3D>({scroll->width() + kGap, 0}, atlas->texture("图标2"));
  pouches_ = addAt<CText3D>({pouch->x() + pouch->width(), kTextY}, "60", kYellow, 26, true);
}

void ComOwnMatter::update(int pouches, int scrolls) {
  pouches_->setHtmlText(std::to_string(pouches));
  scrolls_->setHtmlText(std::to_string(scrolls));
}

}  // namespace assassination
