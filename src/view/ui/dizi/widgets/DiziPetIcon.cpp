/*
 * Stacks a background, a head cut to a circle and a button, and swaps the head and the button's
 * tooltip with the pet.
 */
#include "view/ui/dizi/widgets/DiziPetIcon.h"

#include "model/pet/InfoPet.h"
#include "platform/display/Shape.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/tips/TipsManager.h"
#include "ui/tips/pet/TipsPetInfo.h"

namespace {

constexpr double kHeadSide = 50;
constexpr double kClipRadius = 27;

}  // namespace

DiziPetIcon::DiziPetIcon(Arg<CBigImages> sheet) : RSprite(true) {
  const Point middle = addPicture({}, sheet, "pet/bg")->bounds().center();
  head_ = addAt<CSpriteImageCache>(middle - Point(kHeadSide, kHeadSide) * 0.5, "",
                                   [](CSpriteImageCache& head) { head.setSize(kHeadSide, kHeadSide); });
  // The corners of the 50 wide head lie about 35 from the middle, so a circle of radius 27 rounds
  // them off and leaves the sides whole.
  const auto clip = add<Shape>();
  clip->graphics().beginFill(0).drawCircle(middle.x, middle.y, kClipRadius).endFill();
  head_->setMask(clip);
  button_ = add<PBmpButton>(sheet, "pet/宠兽头像上0");
}

void DiziPetIcon::update(const Ref<InfoPet>& pet) {
  head_->update(pet && pet->petTb ? pet->petTb->headURL() : "");
  TipsManager& tips = TipsManager::getInstance();
  // Unbound first, so that the former pet's tooltip does not linger when there is none now.
  tips.delBinding(button_);
  if (pet) tips.binding(button_, [pet] { return BasicTips::open<TipsPetInfo>(pet); });
}
