// The bun shop's column of food: six items from a pool of thirty, served from the front to either side.
#pragma once

#include <vector>

#include "gpu/base/CSprite3D.h"

namespace baozipu {

class ParticlesItem;

class Emitter : public CSprite3D {
 public:
  static constexpr int kPool = 30;
  static constexpr int kColumn = 6;
  // The pool is shuffled each time it has been served through once.
  static constexpr int kReshuffle = kPool - kColumn;

  explicit Emitter(bool large);
  ~Emitter() override;
  void dispose() override;

  // Serves the front item to that side and gives its kind.
  int run(bool isLeft);
  // The kinds from the back of the column to the front.
  std::vector<int> kinds() const;

 private:
  void place();

  bool large_;
  std::vector<Ref<ParticlesItem>> pool_;
  std::vector<Ref<ParticlesItem>> column_;
  int served_ = 0;
};

}  // namespace baozipu
