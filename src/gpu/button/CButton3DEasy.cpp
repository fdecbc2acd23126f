/*
 * Hands three regions that share a name stem to the base button, where the down picture serves if
 * the third comes back null.
 */
#include "gpu/button/CButton3DEasy.h"

#include "model/rtools/Lookups.h"

CButton3DEasy::CButton3DEasy(Arg<CTextureAtlas> sheet, const std::string& name, ClickHandler onClick,
                             Ref<PixelHitArea> hitArea)
    : CButton3D(sheet->texture(name + "1"), sheet->texture(name + "2"), sheet->textureAtls()->texture(name + "3"),
                std::move(onClick), std::move(hitArea)) {}

// The feature's state is read once, at this call.
void CButton3DEasy::setSystemOpenID(int featureId) { setVisible(RTools::systemModeIsOpen(featureId)); }
