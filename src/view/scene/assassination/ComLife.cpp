/*
 * Lays out a fixed row of hearts and shows the first ones by toggling visibility, so a life change
 * creates no pictures.
 */
#include "view/scene/assassination/ComLife.h"

#include <algorithm>

#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "view/scene/assassination/AssassinationScene3D.h"

namespace assassination {

ComLife::ComLife(int hearts) : CSprite3D(false) {
  for (int i = 0; i < hearts; ++i) {
    hearts_.push_back(addAt<CImageTextture3D>({kStep * i, 0}, AssassinationScene3D::txtureAtals->texture("hp")));
  }
}

void ComLife::updateLife(int count) {
  // Out-of-range counts are tolerated: with three hearts, -1 hides them all and 5 shows three.
  count = std::clamp(count, 0, static_cast<int>(hearts_.size()));
  for (int i = 0; i < static_cast<int>(hearts_.size()); ++i) hearts_[i]->setVisible(i < count);
}

int ComLife::shown() const {
  return static_cast<int>(std::ranges::count_if(hearts_, [](const auto& heart) { return heart->visible(); }));
}

}  // namespace assassination
