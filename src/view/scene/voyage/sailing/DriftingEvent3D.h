// Base of the pictures of the voyage's events on the sea: one picture standing on its origin, drifting left by a
// number of pixels every frame for as long as the sailing lasts.
#pragma once

#include <string>

#include "gpu/base/CSprite3D.h"

class CImageLayer;
class CTextureAtlas;

class DriftingEvent3D : public CSprite3D {
 public:
  // The random x of an event picture: from 500 to the stage's right edge less 100.
  static int randomX();

 protected:
  // A region of the sea atlas, its bottom `sink` pixels below the origin.
  DriftingEvent3D(const CTextureAtlas& atlas, const std::string& region, double sink, double speed);
  // A picture by path, its bottom centre on the origin once it has loaded.
  DriftingEvent3D(const std::string& path, double speed);

 private:
  void drift(double speed);
};
