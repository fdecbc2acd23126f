/*
 * Stacks three layers in the order they are added, with the scaled head between the two frame
 * pictures; a later update changes the head's picture alone.
 */
#include "ui/icon/head/CNPCHead.h"

#include "ui/loaders/CImageCache.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr Point kHeadAt{16, 4};
constexpr double kHeadScale = 0.62;

}  // namespace

CNPCHead::CNPCHead(std::string url) : RSprite(true) {
  add<CImageCache>("assets/images/img/npcBG.png");
  head_ = addAt<CSpriteImageCache>(kHeadAt, std::move(url));
  head_->setScale(kHeadScale);
  add<CImageCache>("assets/images/img/npcBG2.png");
}

void CNPCHead::update(std::string url) { head_->update(std::move(url)); }
