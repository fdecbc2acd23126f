// One of the furnace's balances on the GPU layer: its icon with the stone's name as a tip, and the number.
#pragma once

#include <string>

#include "gpu/base/CSprite3D.h"

class CImage3DCacheUpdate;
class CText3DCache;

class ComStone : public CSprite3D {
 public:
  explicit ComStone(const std::string& key);
  void dispose() override;

  const std::string& type() const { return key_; }
  // Takes another balance.
  void setType(const std::string& key);

 private:
  // A key that the balances do not hold keeps the number shown.
  void redraw();

  std::string key_;
  Ref<CImage3DCacheUpdate> icon_;
  Ref<CText3DCache> number_;
};
