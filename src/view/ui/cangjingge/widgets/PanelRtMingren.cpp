#include "view/ui/cangjingge/widgets/PanelRtMingren.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/rtools/Lookups.h"
#include "model/skill/InfoSkillLevelUp.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/button/RBmpButton.h"
#include "ui/icon/head/CNPCHead.h"
#include "view/ui/cangjingge/widgets/ICultivationImages.h"

namespace {

constexpr uint32_t kNameColor = 0x00538D;
constexpr uint32_t kRelationColor = 0xFF6204;
constexpr uint32_t kTextColor = 0x5A2A0A;
constexpr Point kTeacherAt{0, 36};
constexpr Point kHeadAt{0, 48};
constexpr Point kNameAt{92, 50};
constexpr Point kRelationLabelAt{92, 80};
// The visit button stands at the end of the heading, so that what the relation brings follows its caption at once
// and the column stays within the library's window, its last line whole, with or without the button.
constexpr Point kGoAt{176, -5};
// The relation's caption stands under the head, and what the relation brings right under it, so that the two stay
// together within the library's window.
constexpr double kHeadHeight = 62;
constexpr double kCaptionGap = 2, kNoteGap = 0;
constexpr double kNoteWidth = 280;
constexpr uint32_t kRelationLabel = 17002;
constexpr uint32_t kNote = 17004;

}  // namespace

PanelRtMingren::PanelRtMingren(ICultivationImages* host) : RSprite(true) {
  ICultivationImages& images = host ? *host : pavilionImages();
  addChild(images.getB("cangJingge/bg/mr", 0, 0));
  addChild(images.getB("cangJingge/bg/ts", kTeacherAt.x, kTeacherAt.y));
  head_ = addAt<CNPCHead>(kHeadAt);
  name_ = addLabel(kNameAt, "", {.color = kNameColor, .size = 22, .bold = true});
  const auto label = addLabel(kRelationLabelAt, Lan::t(kRelationLabel), {.color = kTextColor, .size = 20});
  txt_relation = addLabel({kRelationLabelAt.x + label->width() + 6, kRelationLabelAt.y}, "",
                          {.color = kRelationColor, .size = 20, .bold = true});
  if (RTools::systemModeIsOpen(kCelebrityCityFeature)) {
    goButton = addChild(make<RBmpButton>(images.getD("cangJingge/btn_up_up"), images.getD("cangJingge/btn_up_down"),
                                         images.getD("cangJingge/btn_up_disable"), kGoAt.x, kGoAt.y, [this] {
                                           if (teacher_) {
                                             Screens::open(GameManager::CLELBRITY_CITY, teacher_->system_npc_id);
                                           }
                                         }));
  }
  const auto caption = addChild(images.getB("cangJingge/bg/sj", 0, kHeadAt.y + kHeadHeight + kCaptionGap));
  addLabel({0, caption->y() + caption->height() + kNoteGap}, Lan::t(kNote),
           {.color = kTextColor, .size = 18, .width = kNoteWidth, .wrap = true});
}

std::string PanelRtMingren::relationText(int count, int maximum) {
  return concat(std::min(count, maximum), "/", maximum);
}

void PanelRtMingren::update(const InfoSkillLevelUp& information) {
  teacher_ = getTb<NPCTb>(information.teacher_id);
  txt_relation->setHtml(relationText(information.teacher_realtion_num, information.teacher_realtion_max));
  if (!teacher_) return;
  head_->update(teacher_->icon_url());
  name_->setHtml(escapeHtml(teacher_->name()));
}

void PanelRtMingren::dispose() {
  RSprite::dispose();
  txt_relation.reset();
  goButton.reset();
  head_.reset();
  name_.reset();
  teacher_.reset();
}
