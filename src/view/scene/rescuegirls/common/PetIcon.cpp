/*
 * Sets a pet's head into the round frame of RoundIcon. updatePetInfo() keeps the pet, the picture
 * and the button rule in step, and the tip reads the same pet.
 */
#include "view/scene/rescuegirls/common/PetIcon.h"

#include "model/tb/pet/PetTb.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/tips/TipsManager.h"
#include "view/scene/rescuegirls/common/PetTips.h"
#include "view/scene/rescuegirls/model/VoPetInfo.h"

namespace rescuegirls {
namespace {

constexpr double kHeadSide = 55;

}  // namespace

PetIcon::PetIcon(Action onPetClick, bool isOnlyShow, bool isHeroTiaozheng)
    : RoundIcon(std::move(onPetClick), isOnlyShow, isHeroTiaozheng) {
  head_ = make<CSpriteImageCache>("", [](CSpriteImageCache& head) { head.setSize(kHeadSide, kHeadSide); });
  // The head is forced to 55 by 55 in its callback, so it can be centred before its picture's own
  // size is known.
  head_->setPosition((kSide - kHeadSide) / 2, (kSide - kHeadSide) / 2);
  head_->setMouseEvent(true);
  head_->setMouseChildren(false, InputOff::kShowOnly);
  holdPicture(head_);
  // Bound once: the pet is looked up when the tip is asked for, so a later pet needs no new
  // binding.
  TipsManager::getInstance().binding(head_, [this]() -> Ref<BasicTips> {
    if (!info_ || !info_->Tb || head_->url().empty()) return nullptr;
    return PetTips::open(info_);
  });
}

void PetIcon::updatePetInfo(const Ref<VoPetInfo>& info) {
  info_ = info;
  head_->update(info && info->Tb ? info->Tb->headURL() : "");
  // The path decides, so a pet without a known kind counts as an empty place too.
  applyButtonRule(head_->url().empty());
}

}  // namespace rescuegirls
