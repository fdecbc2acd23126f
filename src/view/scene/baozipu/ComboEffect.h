// The bun shop's combo display: the word and the run's number in the atlas's digits, a second at a time.
#pragma once

#include <functional>
#include <string>

#include "gpu/base/CSprite3D.h"

namespace baozipu {

class ComboEffect : public CSprite3D {
 public:
  // Made in the game's top layer on first use; forgotten when disposed.
  static ComboEffect& getInstance();

  ComboEffect();
  void dispose() override;

  void show(int number, Action onEnd = {});
  void hide();
  const std::string& number() const { return number_; }

 private:
  Ref<CSprite3D> digits_;
  double digitsX_ = 0;
  std::string number_;
  UniqueHandle hiding_;
};

}  // namespace baozipu
