/*
 * Shows one line-up slot as either a plus or a fighter's card, and passes taps on to the handlers
 * of its owner. bindVo ties the slot to one record, and redraw then follows each change of that
 * record. Changes to the fighter are refused with a message while a fight is on.
 */
#include "view/scene/rescuegirls/drunkery/ItemXiake.h"

#include "core/Lan.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/guide/GuideManager.h"
#include "view/scene/rescuegirls/common/XiakeInfo.h"
#include "view/scene/rescuegirls/drunkery/PlusBtn.h"
#include "view/scene/rescuegirls/model/ChangeDataManager.h"
#include "view/scene/rescuegirls/model/VoXiake.h"

namespace rescuegirls {
namespace {

constexpr uint32_t kLockedText = 420032;
// These must equal the list numbers of ChangePanelAlert, which receives them as its change type.
constexpr int kPetList = 1, kXinfaList = 2, kSkillList = 3;
constexpr Point kCard{0, 0}, kDead{60, 90}, kHired{10, 8}, kFire{250, 6};
constexpr double kLevelLeftOfFire = 30;

// Not a plain query: it floats a message when it refuses. Callers therefore test it after the
// record, so that an unbound slot stays silent.
bool locked() {
  if (!ChangeDataManager::getInstance().isOnPk) return false;
  RAlert::floatMsg(Lan::t(kLockedText));
  return true;
}

}  // namespace

ItemXiake::ItemXiake(int id, Arg<CBigImages> bigImages, SlotHandler onSelect, AdjustHandler onTiaozhen,
                     SlotHandler onFireFunc)
    : RSprite(true),
      id_(id),
      onSelect_(std::move(onSelect)),
      onTiaozhen_(std::move(onTiaozhen)),
      onFire_(std::move(onFireFunc)) {
  plus_ = addAt<PlusBtn>({0, 40}, [this] {
    if (info_ && onSelect_) onSelect_(*this);
  });
  card_ = addAt<XiakeInfo>(
      kCard,
      [this] {
        if (info_ && !locked() && onTiaozhen_) onTiaozhen_(info_, kSkillList, 1);
      },
      false, [this] { adjust(kPetList, 0); }, [this] { adjust(kXinfaList, 0); },
      [this](int position) {
        // Hired fighters are turned away before the lock is tested, so a tap on their skills
        // brings up no message.
        if (position >= 1 && info_ && !info_->isGY && !locked() && onTiaozhen_)
          onTiaozhen_(info_, kSkillList, position);
      });
  // Raised into the row of the Fire button, and as far left of it as a level of three digits needs.
  card_->setLvOffsetY(-20);
  card_->setLvOffsetX(-kLevelLeftOfFire);
  dead_ = addImage(kDead, "assets/images/ui/rescuegirls/common/img_dead.png");
  hired_ = addPicture(kHired, bigImages, "img_gy");
  fire_ = addAt<PBmpButton>(kFire, bigImages, "btn_fire", [this] {
    if (info_ && info_->user_npc_id >= 1 && onFire_) onFire_(*this);
  });
  // With no record bound yet, this leaves just the plus visible.
  redraw();
}

void ItemXiake::adjust(int changeType, int skillPos) {
  GuideManager& guide = GuideManager::getInstance();
  guide.clear({109105, 109106});
  guide.done({109104});
  if (info_ && !locked() && onTiaozhen_) onTiaozhen_(info_, changeType, skillPos);
}

void ItemXiake::bindVo(const Ref<VoXiake>& info) {
  if (!info || info_) return;
  info_ = info;
  // An empty slot has a record too, so a fighter arrives or leaves by a change to that record and
  // not by a new binding.
  listen(info_, VoXiake::DATA_CHANGE, [this] { redraw(); });
  card_->bindVo(info_);
  redraw();
}

void ItemXiake::redraw() {
  // Filled depends on the fighter's number, not on the record being there. It also guards the
  // reads of info_ below: a hired fighter with 0 health shows the card and both marks, and the
  // fire button only outside a fight.
  const bool filled = info_ && info_->system_npc_id > 0;
  card_->setVisible(filled);
  dead_->setVisible(filled && info_->cur_hp <= 0);
  hired_->setVisible(filled && info_->isGY);
  fire_->setVisible(filled && info_->isGY && !ChangeDataManager::getInstance().isOnPk);
  plus_->show(!filled);
}

}  // namespace rescuegirls
