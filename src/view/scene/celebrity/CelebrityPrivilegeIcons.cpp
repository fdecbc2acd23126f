#include "view/scene/celebrity/CelebrityPrivilegeIcons.h"

#include "core/StageArea.h"
#include "model/celebrity/InfoMingren.h"
#include "model/rtools/Lookups.h"
#include "ui/icon/TequanIcon.h"

namespace {

constexpr int kPrivilegeHall = 1800, kExchangeFeature = 1038, kGiftFeature = 1501;
// Clear of the close and of the tutorial's bubble beside it, "Back to the city", which needs the room of its box:
// beneath the close, on a short screen, the celebrities' map leaves it none.
constexpr double kExchangeFromRight = 350, kGiftFromRight = 440, kIconY = 10, kIconScale = 0.7;

}  // namespace

void CelebrityPrivilegeIcons::showFromList(RSprite& layer, const InfoMingren& record) {
  if (RTools::systemModeIsOpen(kPrivilegeHall) && RTools::systemModeIsOpen(kExchangeFeature)) {
    show(layer, kExchangePrivilege, record.tequan_jiaoliu);
  }
  if (RTools::systemModeIsOpen(kPrivilegeHall) && RTools::systemModeIsOpen(kGiftFeature)) {
    show(layer, kGiftPrivilege, record.tequan_yjrg);
  }
}

void CelebrityPrivilegeIcons::openTequan(RSprite* layer, InfoMingren& record, bool open, int id) {
  if (id == kExchangePrivilege) {
    record.tequan_jiaoliu = open;
  } else if (id == kGiftPrivilege) {
    record.tequan_yjrg = open;
  } else {
    return;
  }
  if (layer) show(*layer, id, open);
}

void CelebrityPrivilegeIcons::show(RSprite& layer, int id, bool held) {
  Ref<TequanIcon>& icon = id == kExchangePrivilege ? exchange_ : gift_;
  if (icon) return icon->update(id, !held);
  const double fromRight = id == kExchangePrivilege ? kExchangeFromRight : kGiftFromRight;
  icon = layer.addAt<TequanIcon>({StageArea::shown().width - fromRight, kIconY}, id, !held);
  icon->setScale(kIconScale);
}

void CelebrityPrivilegeIcons::clear() { exchange_ = gift_ = nullptr; }
