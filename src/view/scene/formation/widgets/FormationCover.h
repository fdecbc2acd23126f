// Base of the choosers: darkens the scene, under a head band with a title and a close button.
#pragma once

#include "gpu/base/CSprite3D.h"

class FormationCover : public CSprite3D {
 protected:
  // Puts itself on the scene's top layer.
  explicit FormationCover(const std::string& titleFrame);
};
