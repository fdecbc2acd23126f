// The battlefield of the Xiangyang defence on the GPU layer: the city, its fires and the enemies of the wave or the
// boss, centred on the screen.
#pragma once

#include <array>

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"

class CImage3D;
class CTextureAtlas;
class Movie3D;
class Value;

namespace xiangyangkill {

class Players3D;

class XiangyangKillScene3D : public CSprite3D, public IGpuStageBox {
 public:
  static constexpr int kFires = 6;

  XiangyangKillScene3D();
  ~XiangyangKillScene3D() override;

  void SSStart();
  void dispose() override;

  // Hands the "npc_info" of an answer or push to the figures.
  void update(const Value& data);
  void setNpcBoxVisible(bool visible);

  const Ref<Players3D>& players() const { return players_; }

 private:
  void centre(const CImage3D& background);

  Ref<CTextureAtlas> effects_;
  Ref<CSprite3D> npcBox_;
  Ref<Players3D> players_;
  std::array<Ref<Movie3D>, kFires> fires_;
};

}  // namespace xiangyangkill
