#include "view/scene/celebrity/MingrenInfoSkillBox.h"

#include "core/ConfigManager.h"
#include "core/rtools/Colors.h"
#include "model/celebrity/InfoMingrenSkillTips.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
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
constexpr Point kIconAt{48, 40};
// The name runs under the icon: the sample texts are words, too wide for a column of single characters.
constexpr double kNameX = 5;
constexpr double kNameColumn = 150;
constexpr double kNameMiddle = 140;

}  // namespace

MingrenInfoSkillBox::MingrenInfoSkillBox(Ref<InfoMingrenSkill> skill, int place, Ref<InfoMingrenTeacher> celebrity,
                                         Ref<CBigImages> sheet)
    : RSprite(true), info(std::move(skill)), place_(place), celebrity_(std::move(celebrity)), sheet_(std::move(sheet)) {
  if (info->color == 99) info->color = 5;
  addChild(picture(concat(info->color), concat("mingren/skillsBG/", info->color)));
  if (const auto row = info->skillTb) {
    add<PSwfBitmap>(row->icon_url(), kIconAt.x, kIconAt.y,
                    [](PSwfBitmap& icon) { icon.setScale(kIconSide / std::max(1.0, icon.width() / icon.scaleX())); });
    if (ConfigManager::areaLan != kAreaVietnam) {
      const auto name = addLabel({kNameX, 0}, row->name(),
                                 {.color = RTools::getTFColor(info->color),
                                  .size = 22,
                                  .width = kNameColumn,
                                  .align = TextAlign::Center,
                                  .wrap = true});
      name->setY(kNameMiddle - (name->textHeight() + 10) / 2);
    }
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
