/*
 * Keeps both pictures of a page's dot as children and shows one at a time, so that a change loads
 * nothing.
 */
#include "gpu/list/paged/SPageDianPanel3D.h"

#include "gpu/image/CImage3DCache.h"

SPageDianPanel3D::SPageDianPanel3D()
    : plain_(add<CImage3DCache>("assets/images/img/img_dian_1.png")),
      lit_(add<CImage3DCache>("assets/images/img/img_dian_2.png")) {
  setSelected(false);
}

void SPageDianPanel3D::setSelected(bool selected) {
  plain_->setVisible(!selected);
  lit_->setVisible(selected);
}
