// A ship on the GPU layer, by ship level: the hull with its flags, bobbing, the owner's label over it and its wake,
// under way or at anchor. The origin is the bottom centre of the hull. A level without a table row shows the label
// alone.
#pragma once

#include <string>
#include <vector>

#include "gpu/base/CSprite3D.h"

class CImage3D;
class IMovie3D;
class Movie3D;
class ShipName3D;

class Ship3D : public CSprite3D {
 public:
  static constexpr int kFps = 6;
  static constexpr char kFlag[] = "大风飘动的小旗";

  // How a ship picture is dressed: its wakes and its flags.
  struct Look {
    std::string wakeUnderWay;
    Point wakeUnderWayAt;
    std::string wakeInPort;
    Point wakeInPortAt;
    std::vector<Point> flags;
  };
  // The look of a ship picture; empty for a picture that has none.
  static Look lookOf(int icon);

  Ship3D(int level, std::string name, int ownerLevel, bool underWay = true, Ref<IMovie3D> animationSheet = nullptr);
  void dispose() override;

  // The part that takes touches.
  const Ref<CSprite3D>& getShipBox() const { return hullBox_; }
  bool hasHull() const { return hull_ != nullptr; }
  // How wide the owner's label over the hull is; the ship's origin is its middle.
  double labelWidth() const;
  size_t flagCount() const { return flags_.size(); }
  // The prefix of the wake that plays; empty without one.
  std::string wakePrefix() const;

 private:
  void hullLoaded(CImage3D& hull);

  Ref<CSprite3D> hullBox_;
  Ref<CImage3D> hull_;
  Ref<ShipName3D> name_;
  Ref<CSprite3D> wakeHolder_;
  Ref<Movie3D> wake_;
  std::vector<Ref<Movie3D>> flags_;
};
