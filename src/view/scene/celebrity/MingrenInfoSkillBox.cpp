#include "view/scene/celebrity/MingrenInfoSkillBox.h"

#include "core/ConfigManager.h"
#include "core/rtools/Colors.h"
#include "model/celebrity/InfoMingrenSkillTips.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/celebrity/CelebrityCityScene.h"
#include "view/scene/celebrity/CelebritySkillRoutes.h"
#include "view/scene/celebrity/MingrenSkillTips.h"
#include "view/ui/cangjingge/CangjinggeUI.h"

namespace {

constexpr char kGlow[] = "mingren";
constexpr double kIconSide = 64;
// The icon fills the box left of the name's column, or the middle of the box where names are not shown.
constexpr Point kIconAt{24, 58}, kIconAloneAt{48, 58};
// The name stands in a narrow column at the right, centred on the box's height.
constexpr double kNameX = 112, kNameColumn = 35, kNameMiddle = 181.0 / 2;
constexpr double kNameSize = 22, kNameSmallest = 12, kNamePadding = 10, kNameLongest = 160;

// Characters that fit the column are set one under another, as the column wraps them. A word wider than the column
// (a name in letters) runs down the column instead, turned like a book's spine: set smaller until it fits the box's
// length, and on two lines where one would be too small to read.
Ref<TextField> nameColumn(RSprite& box, const std::string& name, uint32_t color) {
  const std::string html = escapeHtml(name);
  const auto column =
      box.addLabel({kNameX, 0}, html,
                   {.color = color, .size = kNameSize, .width = kNameColumn, .align = TextAlign::Center, .wrap = true});
  const double height = column->textHeight() + kNamePadding;
  if (column->textWidth() <= kNameColumn && height <= 2 * kNameMiddle) {
    column->setY(kNameMiddle - height / 2);
    return column;
  }
  column->removeFromParent();
  const auto spine = box.addLabel(
      {}, html, {.color = color, .size = kNameSize, .width = kNameLongest, .align = TextAlign::Center, .wrap = true});
  for (double size = kNameSize; size > kNameSmallest && spine->textHeight() > kNameColumn; --size) {
    spine->setFontSize(size - 1);
  }
  const double thickness = spine->height();
  spine->setRotation(90);
  spine->setPosition(kNameX + (kNameColumn + thickness) / 2, kNameMiddle - kNameLongest / 2);
  return spine;
}

}  // namespace

MingrenInfoSkillBox::MingrenInfoSkillBox(Ref<InfoMingrenSkill> skill, int place, Ref<InfoMingrenTeacher> celebrity,
                                         Ref<CBigImages> sheet)
    : RSprite(true), info(std::move(skill)), place_(place), celebrity_(std::move(celebrity)), sheet_(std::move(sheet)) {
  if (info->color == 99) info->color = 5;
  addChild(picture(concat(info->color), concat("mingren/skillsBG/", info->color)));
  if (const auto row = info->skillTb) {
    const bool named = ConfigManager::areaLan != kAreaVietnam;
    const Point iconAt = named ? kIconAt : kIconAloneAt;
    add<PSwfBitmap>(row->icon_url(), iconAt.x, iconAt.y,
                    [](PSwfBitmap& icon) { icon.setScale(kIconSide / std::max(1.0, icon.width() / icon.scaleX())); });
    if (named) nameColumn(*this, row->name(), RTools::getTFColor(info->color));
  }
  glowHolder_ = add<RSprite>();
  update();
  on(Mouse::kDown, [] { GuideManager::getInstance().done({kPressPoint}); });
  bindCardPress(*this, {}, [this] {
    auto& tips = MingrenSkillTips::getInstance();
    tips.onBtnChuanshouHandler = [this] { study(); };
    tips.onBtnUpgradeHandler = [skill = info] { CelebritySkillRoutes::upgrade(skill); };
    tips.show(make<InfoMingrenSkillTips>(info, celebrity_));
  });
}

Ref<Bitmap> MingrenInfoSkillBox::picture(const std::string& city, const std::string& pavilion) const {
  if (sheet_) return sheet_->getBitmap(city);
  return CangjinggeUI::getInstance().getB(pavilion);
}

void MingrenInfoSkillBox::update() {
  if (info->status == 1 && !info->is_archive) {
    if (!learnt_) learnt_ = addChild(picture("img_chuanshou_bg", "mingren/img_chuanshou_bg"));
  } else if (info->is_archive && sheet_ && !archived_) {
    archived_ = addChild(sheet_->getBitmap("rect"));
  }
  updataMC();
}

void MingrenInfoSkillBox::updataMC() {
  if (info->isLearn && !glow_) {
    glow_ = glowHolder_->add<CMovieBigImagesTexiao>(kGlow);
    glow_->setMouseEnabled(false);
    glow_->update(true);
  } else if (!info->isLearn && glow_) {
    glow_->dispose();
    glow_ = nullptr;
  }
}

void MingrenInfoSkillBox::study() {
  if (!CelebritySkillRoutes::mayUse(*info)) return;
  if (sheet_) {
    CelebrityCityScene::getInstance().onBtnChuanshouHandler(*this);
  } else {
    emit(MINGREN_SKILL_CHUANSHOU_EVENT);
  }
  GuideManager::getInstance().done({kStudyPoint});
}

void MingrenInfoSkillBox::dispose() {
  RSprite::dispose();
  glow_ = nullptr;
  glowHolder_ = nullptr;
  learnt_ = archived_ = nullptr;
}
