// The sailing on the GPU layer: the scrolling sea, a cloud, three lanes of ships, the pictures of the events and the
// journal. It times the voyage, and at its end asks for the state, shows the rewards and opens the destination's port.
#pragma once

#include <optional>

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"
#include "model/Wallet.h"
#include "platform/data/Value.h"

class CImage3D;
class CTextureAtlas;
class PCountdown;
class SailingBG3D;
class SailingEventShow3D;
class TextShow3D;

class SailingScene3D : public CSprite3D, public IGpuStageBox {
 public:
  static constexpr double kLaneY[] = {400, 500, 600};
  static constexpr double kOwnShipX = 340;
  static constexpr double kUpperShipX = 500;
  static constexpr double kLowerShipX = 170;
  static constexpr double kEscortAbove = 15;

  // Throws while no sailing is shown.
  static SailingScene3D& getInstance();

  // The voyage's duration for a number of events.
  static int durationFor(size_t events);

  // With the departure's answer, or nothing when the voyage resumes.
  void SSStart(const Value& record);
  void dispose() override;

  Ref<CTextureAtlas> bigTexture;
  Value _data;
  Ref<SailingEventShow3D> EShow;
  Ref<TextShow3D> eventShow;

  int starSpeed() const { return starSpeed_; }
  CSprite3D& lane(int index) const { return *lanes_[index]; }

 private:
  void build();
  void placeShips();
  void tick(int secondsLeft);
  void arrive();

  Ref<CImage3D> backdrop_;
  Ref<SailingBG3D> sea_;
  Ref<CSprite3D> backLayer_;
  Ref<CSprite3D> lanes_[3];
  Ref<CSprite3D> frontLayer_;
  Ref<CTextureAtlas> movies_;
  Ref<PCountdown> countdown_;
  int starSpeed_ = 10;
  // The server books the voyage's award at the departure; the screens credit it with its pop-up at the arrival.
  std::optional<Wallet::AwardOwed> owed_;
};
