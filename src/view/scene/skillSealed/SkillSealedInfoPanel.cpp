/*
 * Builds the buttons and the scrolling text once in initPanel(), which must run before the update
 * methods, and refills them in updateSkillBox() for each chosen skill. The effect texts vary in
 * height, so whatever stands beneath them is placed by measuring: texts and icons are filled
 * first, then updateZhenQi() sets the energy marks and placeEnergy() lines everything up. The two
 * buttons hand their work to the scene, which remembers the skill last looked up here.
 */
#include "view/scene/skillSealed/SkillSealedInfoPanel.h"

#include <cmath>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "gpu/button/CButton3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/list/scroll/CRVScrollBar3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "ui/text/RTextField.h"
#include "view/scene/skillSealed/SkillSealedScene.h"

namespace {

constexpr uint32_t kTextLevel = 17011;
constexpr uint32_t kInk = 0x4A2A12;
// The left text ends at 230, leaving 50 before the right column at 280; the right one ends at 510,
// inside the scroll's width of 520.
constexpr double kTextWidth = 230;
constexpr double kRightColumn = 280;
constexpr Size kScroll{520, 320};
constexpr Point kScrollAt{10, 210};
constexpr Point kIconBgAt{40, 30};
constexpr double kIconScale = 0.8;
constexpr Point kPlateAt{150, 56};
constexpr Point kButtonAt{200, 150};
constexpr double kLevelY = 0;
constexpr double kLevelX = 90;
constexpr double kLevelRoom = 150;  // From the caption to the next column, or to the scroll's edge.
constexpr double kEffectY = 40;
constexpr double kIconGap = 5;
constexpr double kIconPitch = 40;
constexpr double kEnergyGap = 10;
constexpr double kEnergyBelowIcons = 50;
constexpr double kMarkPitch = 25;
constexpr char kDashes[] = "--------------------------------";

// The width is fixed and the text wraps, so a longer effect grows downwards; placeEnergy() reads
// that height.
Ref<TextField> wrapped(uint32_t color) {
  return RTextField::label({}, {}, {.color = color, .size = 20, .width = kTextWidth, .wrap = true});
}

Ref<TextField> levelLine() { return RTextField::label({}, {}, {.color = kInk, .size = 20, .width = kLevelRoom}); }

}  // namespace

void SkillSealedInfoPanel::initPanel(Ref<CTextureAtlas> atlas) {
  atlas_ = std::move(atlas);
  add<CImageTextture3D>(atlas_->texture("bg_info"));
  head_ = add<CSprite3D>(false);
  seal_ = addAt<CButton3D>(kButtonAt, atlas_->texture("btn_1"), atlas_->texture("btn_2"), atlas_->texture("btn_2"),
                           [] { SkillSealedScene::getInstance().backFun_1(); });
  // Both buttons stand on the same spot, so one of them must be hidden at any time.
  unseal_ = addAt<CButton3D>(kButtonAt, atlas_->texture("btn_3"), atlas_->texture("btn_4"), atlas_->texture("btn_4"),
                             [] { SkillSealedScene::getInstance().backFun_2(); });
  unseal_->setVisible(false);

  content_ = make<CSprite3D>(false);
  content_->add<CImageTextture3D>(atlas_->texture("now_Txt"));
  nowLevel_ = content_->addAt<CText3D>({kLevelX, kLevelY}, Lan::t(kTextLevel, "0"), levelLine());
  nowEffect_ = content_->addAt<CText3D>({0, kEffectY}, "", wrapped(kInk));
  nowIcons_ = content_->add<CSprite3D>(false);
  energyLabel_ = content_->add<CImageTextture3D>(atlas_->texture("tips_zhenqi"));
  content_->add<CImageTextture3D>(atlas_->texture("max_Txt"))->setX(kRightColumn);
  maxLevel_ = content_->addAt<CText3D>({kRightColumn + kLevelX, kLevelY}, "", levelLine());
  // Dashes fill the right column until the first skill is chosen.
  maxEffect_ = content_->addAt<CText3D>({kRightColumn, kEffectY}, kDashes, wrapped(kInk));
  maxIcons_ = content_->add<CSprite3D>(false);
  scroll_ = addChild(make<CRVScrollBar3D>(kScrollAt.x, kScrollAt.y, kScroll.width, kScroll.height, content_));
  placeEnergy();
  updateZhenQi(0);
}

// Also false before initPanel(), when there is no button yet.
bool SkillSealedInfoPanel::showsSeal() const { return seal_ && seal_->visible(); }

// The order counts: the icon's background becomes child 0 and the plate child 1, and
// updateSkillBox() fetches the plate by that index.
void SkillSealedInfoPanel::makeHead() {
  head_->addAt<CImage3D>(kIconBgAt, "assets/images/img/icon_item_bg_type_6.png");
  head_->add<CImageTextture3D>(atlas_->texture("bg_1"), false, kPlateAt.x, kPlateAt.y);
}

// Side 1 offers sealing, any other side unsealing. The buttons switch even when the skill has no
// table record; the rest of the panel then stays as it was.
void SkillSealedInfoPanel::updateSkillBox(const Ref<InfoSkillEntry>& entry, int side) {
  seal_->setVisible(side == 1);
  unseal_->setVisible(side != 1);
  // More than a lookup: the scene keeps this record as the chosen skill, and the seal and unseal
  // buttons act on it.
  const Ref<SkillTb> record = SkillSealedScene::getInstance().getSkillYD(*entry);
  if (!record) return;
  if (head_->numChildren() == 0) makeHead();
  // The icon, and the name below, are made anew for each skill, so the former one is disposed of
  // first or it would stay underneath.
  if (icon_) icon_->dispose();
  icon_ = head_->add<CImage3DCache>(record->icon_url());
  icon_->setScale(kIconScale);
  icon_->setPosition(kIconBgAt.x + 9, kIconBgAt.y + 9);
  if (name_) name_->dispose();
  // The plate is dark: a name in a dark quality colour (the blue of quality 3, among others) gets a pale glow there.
  const std::string color = RTools::getTFColorHtml(record->colors);
  name_ = head_->add<CText3D>(RTools::plainInColor(record->name(), color),
                              RTextField::nameOnDark({}, record->name(), color, {.size = 24, .bold = true}));
  const Ref<CImageTextture3D> plate = head_->childAt(1).as<CImageTextture3D>();
  // Centred on the plate and rounded down to whole pixels: with a plate 200 wide and a name 85
  // wide, x is 150 + 57.5 = 207.5, so 207.
  name_->setPosition(std::floor(kPlateAt.x + (plate->width() - name_->textWidth()) / 2),
                     std::floor(kPlateAt.y + (plate->height() - name_->textHeight()) / 2));

  // Without a record for the top level the right column is emptied, so nothing of the previous
  // skill remains there.
  const auto top = getTb<SkillTb>(SkillSealedScene::getInstance().maxLevelOf(*entry));
  nowLevel_->setHtmlText(Lan::t(kTextLevel, RTools::numToCN(record->level_init)));
  maxLevel_->setHtmlText(top ? Lan::t(kTextLevel, RTools::numToCN(top->level_init)) : std::string());
  nowEffect_->setHtmlText(RTools::changeToHtmlTxt(record->desc_effect()));
  maxEffect_->setHtmlText(top ? RTools::changeToHtmlTxt(top->desc_effect()) : std::string());
  fillIcons(*nowIcons_, record->effect);
  fillIcons(*maxIcons_, top ? top->effect : std::string());
  // Comes last, because it places icons and marks by the text heights and the icon count set
  // above.
  updateZhenQi(static_cast<int>(record->need_zhenqi));
}

// The codes are separated by "$": "3$7" gives two pictures at x 0 and 40, and "3$$7" gives the
// same, as empty pieces take no room.
void SkillSealedInfoPanel::fillIcons(CSprite3D& row, const std::string& effect) {
  row.discardChildren();
  double x = 0;
  for (const std::string& code : split(effect, "$")) {
    if (code.empty()) continue;
    row.addAt<CImage3DCache>({x, 0}, concat("assets/images/img/img_skill_effect_", code, ".png"));
    x += kIconPitch;
  }
}

// Marks are added when needed and afterwards hidden rather than removed: after 5 and then 2, five
// exist and two show. At 0 the caption goes too.
void SkillSealedInfoPanel::updateZhenQi(int count) {
  while (std::ssize(marks_) < count) {
    marks_.push_back(content_->add<CImageTextture3D>(atlas_->texture("energy")));
  }
  shownMarks_ = count;
  for (int i = 0; i < std::ssize(marks_); ++i) marks_[i]->setVisible(i < count);
  energyLabel_->setVisible(count > 0);
  placeEnergy();
}

// With a left effect text 60 high, its bottom is 40 + 60 = 100: the icons stand at 105 and the
// energy line at 110, or at 160 when there are icons to clear. The right icons follow their own
// text.
void SkillSealedInfoPanel::placeEnergy() {
  const double textBottom = nowEffect_->y() + nowEffect_->textHeight();
  nowIcons_->setY(textBottom + kIconGap);
  maxIcons_->setPosition(kRightColumn, maxEffect_->y() + maxEffect_->textHeight() + kIconGap);
  const double y = textBottom + kEnergyGap + (nowIcons_->numChildren() > 0 ? kEnergyBelowIcons : 0);
  energyLabel_->setY(y);
  for (int i = 0; i < std::ssize(marks_); ++i) marks_[i]->setPosition(energyLabel_->width() + 6 + i * kMarkPitch, y);
  // The scroll is told last, once the content has its new height.
  if (scroll_) scroll_->update();
}
