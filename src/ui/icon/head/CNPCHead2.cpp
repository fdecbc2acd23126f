/*
 * Puts the head between a back and a front picture by the order of adding; a later update replaces
 * the head's picture alone.
 */
#include "ui/icon/head/CNPCHead2.h"

#include "ui/loaders/CImageCache.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr Point kHeadAt{10, 0};

}  // namespace

CNPCHead2::CNPCHead2(std::string url) : RSprite(true) {
  add<CImageCache>("assets/images/img/bg_role_head.png");
  head_ = addAt<CSpriteImageCache>(kHeadAt, std::move(url));
  add<CImageCache>("assets/images/img/bg_role_head_2.png");
}

void CNPCHead2::update(std::string url) { head_->update(std::move(url)); }
