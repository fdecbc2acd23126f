#include "gpu/card/NpcColorHead3D.h"

#include <charconv>

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "gpu/digits/CBmpNumEasy3D.h"
#include "gpu/image/CImage3DCacheUpdate.h"
#include "gpu/text/CText3DCache.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/text/RTextField.h"

namespace {

constexpr char kLargeFolder[] = "assets/images/img/bg_npc_big/";
constexpr char kSmallFolder[] = "assets/images/img/";
constexpr Point kIconAt{10, 0};
constexpr Point kStarsAt[] = {{85, 3}, {105, 23}, {110, 55}};
constexpr Point kLevelAt{65, 0};
constexpr int kLevelDigitStyle = 2;
constexpr Point kNameBackAt{-8, 0};
constexpr int kNameMiddle = 60;
constexpr double kNameRoom = 128;  // A longer name is set smaller.
constexpr double kNameSize = 24;
// A name that one line could show only below this size, as the card shows it, takes two lines of the larger size.
constexpr double kSmallestName = 16;
constexpr double kLinesSize = 20, kSmallestLines = 16;
constexpr double kPlateHeight = 32;
constexpr double kLinesMargin = 2;  // Above and below a name's two lines, on the plate grown to them.

std::string art(const char* name) { return concat(kLargeFolder, name, ".png"); }

// The plate under the name is dark: a name glows unless its ink is at least this bright (0 to 255, by the eye's
// weights), which the pale and gold qualities are and the red, blue and purple ones are not.
constexpr double kLightInk = 150;

// Whether the name's ink, that of its innermost font tag, reads on the dark plate by itself.
bool inLightInk(std::string_view html) {
  const size_t hash = html.rfind("'#");
  if (hash == std::string_view::npos || html.size() < hash + 8) return false;
  uint32_t color = 0;
  const char* digits = html.data() + hash + 2;
  return std::from_chars(digits, digits + 6, color, 16).ptr == digits + 6 && RTools::inkBrightness(color) >= kLightInk;
}

// Names that glow are drawn from a field of their own look; equal names still share one picture.
Ref<CText3DCache> glowingName() {
  const auto field = RTextField::initTextField(0, 0);
  field->setFormat(TextFormat{.size = 24, .color = 0xFFFFFF});
  field->setFilter(RFilter::GLOW_PALE);
  return make<CText3DCache>("", field, "head_name_glow");
}

}  // namespace

NpcColorHead3D::NpcColorHead3D(bool mouse, Frame frame)
    : CSprite3D(mouse),
      frame_(frame),
      frameBack_(add<CImage3DCacheUpdate>()),
      selectionBack_(add<CImage3DCache>(art("select_head"))),
      icon_(addAt<CImage3DCacheUpdate>(kIconAt)),
      frameFront_(add<CImage3DCacheUpdate>()),
      selectionFront_(add<CImage3DCache>(art("mask_select_head"))) {
  setSelected(false);
}

void NpcColorHead3D::updateColor(int quality) {
  const std::string stem = concat(frame_ == Frame::Large ? kLargeFolder : kSmallFolder, "npc_bg_", quality);
  frameBack_->update(concat(stem, ".png"));
  frameFront_->update(concat(stem, quality, ".png"));
}

void NpcColorHead3D::updateSystemID(int systemNpcId) {
  const auto npc = getTb<NPCTb>(systemNpcId);
  updateIconURL(npc ? npc->icon_url() : "");
}

void NpcColorHead3D::updateIconID(const std::string& iconId) {
  updateIconURL(concat("assets/images/icon/npc_icons/", iconId, ".png"));
}

void NpcColorHead3D::updateIconURL(const std::string& url) { icon_->update(url); }

void NpcColorHead3D::updateStar(int count) {
  if (stars_.empty()) {
    for (const Point place : kStarsAt) stars_.push_back(addAt<CImage3DCache>(place, art("star")));
  }
  for (int i = 0; i < std::ssize(stars_); ++i) stars_[i]->setVisible(i < count);
}

void NpcColorHead3D::updateLevel(int level) {
  levelPlate();
  level_->update(level);
}

void NpcColorHead3D::updateName(const std::string& name, int quality) {
  namePlate();
  const std::string html = RTools::textAddColor(name, RTools::getTFColorHtml(quality));
  // A name that would not read on the dark plate gets the pale glow of names on dark plates.
  const bool glow = !inLightInk(html);
  // A card set smaller, as on the formation's circle, shows its name smaller with it: a name that one line would show
  // too small takes two lines of a larger size.
  const double cardScale = scaleX() > 0 ? scaleX() : 1;
  const double lineWidth = RTextField::label({}, html, {.size = kNameSize})->textWidth();
  if (kNameSize * std::min(1.0, kNameRoom / lineWidth) * cardScale < kSmallestName) return showNameLines(html, glow);
  nameBack_->setScaleY(1);
  nameGrowth_ = 0;
  if (glow != nameGlows_ || nameOnLines_) {
    name_->discard();
    name_ = namePlate_->addChild(glow ? glowingName() : make<CText3DCache>());
    nameGlows_ = glow;
    nameOnLines_ = false;
  }
  name_->setHtmlText(html);
  name_->setScale(1);
  const double width = name_->textWidth();
  name_->setScale(kNameRoom / std::max(kNameRoom, width));
  name_->setX(kNameMiddle - width * name_->scaleX() / 2);
}

// Two lines of a long name, drawn from their own field, with the plate grown downwards to hold them. A word too long
// for a line has the lines set a little smaller, so that they keep to two.
void NpcColorHead3D::showNameLines(const std::string& html, bool glow) {
  LabelStyle style{.size = kLinesSize, .width = kNameRoom, .align = TextAlign::Center, .wrap = true};
  if (glow) style.outline = RFilter::GLOW_PALE;
  auto lines = RTextField::label({}, html, style);
  while (lines->numLines() > 2 && style.size > kSmallestLines) {
    style.size -= 1;
    lines = RTextField::label({}, html, style);
  }
  // The picture is as wide as the longest line: the box shrinks to it, and the lines stay centred in it.
  lines->setWidth(std::ceil(lines->textWidth()) + 2 * TextField::kGutter);
  name_->discard();
  name_ = namePlate_->addChild(make<CText3DCache>(html, lines, concat("head_name_lines_", style.size, "_", glow)));
  nameOnLines_ = true;
  nameGlows_ = glow;
  const double plate = std::max(kPlateHeight, lines->textHeight() + 2 * kLinesMargin);
  nameBack_->setScaleY(plate / kPlateHeight);
  nameGrowth_ = plate - kPlateHeight;
  name_->setPosition(kNameMiddle - lines->width() / 2, (plate - lines->height()) / 2);
}

void NpcColorHead3D::choseToShow(bool isLevel, bool isName) {
  if (isName || namePlate_) namePlate().setVisible(isName);
  if (isLevel || levelPlate_) levelPlate().setVisible(isLevel);
}

void NpcColorHead3D::setSelected(bool selected) {
  selectionBack_->setVisible(selected);
  selectionFront_->setVisible(selected);
}

CSprite3D& NpcColorHead3D::levelPlate() {
  if (!levelPlate_) {
    levelPlate_ = addAt<CSprite3D>({0, LEVEL_Y}, false);
    levelPlate_->add<CImage3DCache>(art("lv"));
    level_ = levelPlate_->addAt<CBmpNumEasy3D>(kLevelAt, 0, kLevelDigitStyle);
  }
  return *levelPlate_;
}

CSprite3D& NpcColorHead3D::namePlate() {
  if (!namePlate_) {
    namePlate_ = addAt<CSprite3D>({0, NAME_Y}, false);
    nameBack_ = namePlate_->addAt<CImage3DCache>(kNameBackAt, art("bg_name"));
    name_ = namePlate_->add<CText3DCache>();
  }
  return *namePlate_;
}
