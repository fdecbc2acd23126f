/*
 * Gates a skill's use on its archive flag and leads an upgrade to the library; upgrade asks mayUse
 * before it closes or clears anything, so a refusal neither closes the pavilion nor wipes its own
 * message.
 */
#include "view/scene/celebrity/CelebritySkillRoutes.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/InfoBubbleTip.h"
#include "model/celebrity/InfoMingrenSkill.h"
#include "model/tb/skill/SkillTb.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/tips/RTips.h"
#include "view/scene/library/LibraryScene.h"
#include "view/ui/cangjingge/CangjinggeUI.h"

namespace {

constexpr uint32_t kArchivedText = 41244;

}  // namespace

namespace CelebritySkillRoutes {

bool mayUse(const InfoMingrenSkill& skill) {
  RTips::getInstance().hide();
  if (!skill.is_archive) return true;
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(kArchivedText));
  return false;
}

void upgrade(const Ref<InfoMingrenSkill>& skill) {
  if (!mayUse(*skill)) return;
  CangjinggeUI::getInstance().close();
  SFloatTextEff::getInstance().clearFloat();
  InfoBubbleTip::uiType.clear();
  // The id of the table entry wins; the skill's own id serves only when it has no entry.
  const int id = skill->skillTb ? skill->skillTb->id : skill->id;
  LibraryScene& library = LibraryScene::getInstance();
  if (library.isOpen()) return library.findSkill(id);
  Screens::open(GameManager::LIBRARY, id);
}

}  // namespace CelebritySkillRoutes
