/*
 * Picks one of two cloud regions at random and, if moving, shifts the whole sprite left each
 * frame.
 */
#include "view/scene/voyage/sailing/Cloud3D.h"

#include "core/rtools/Format.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/data/Strings.h"

Cloud3D::Cloud3D(const CTextureAtlas& atlas, bool moving) : CSprite3D(false) {
  add<CImageTextture3D>(atlas.texture(concat("云", RTools::random(1, 2))));
  if (moving) onFrame([this] { setX(x() - 1); });
}
