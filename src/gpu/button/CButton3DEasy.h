// A button whose pictures are the regions NAME1 (up), NAME2 (down) and NAME3 (disabled) of a loaded sheet.
#pragma once

#include "gpu/button/CButton3D.h"
#include "gpu/texture/CTextureAtlas.h"

class CButton3DEasy : public CButton3D {
 public:
  CButton3DEasy(Arg<CTextureAtlas> sheet, const std::string& name, ClickHandler onClick = {},
                Ref<PixelHitArea> hitArea = nullptr);

  // Shows the button only if that feature is open now.
  void setSystemOpenID(int featureId);
};
