// The logo screens of editions 7 and 8: one picture that fades in and out. Each then calls back and goes.
#pragma once

#include "ui/base/RSprite.h"

class FadingLogo : public RSprite {
 protected:
  // The picture lies in the language area's start-up folder.
  FadingLogo(const std::string& fileName, Action done);
};

class LogoBrenlo : public FadingLogo {
 public:
  explicit LogoBrenlo(Action done) : FadingLogo("logo_brenlo.png", std::move(done)) {}
};

class LogoFennik : public FadingLogo {
 public:
  explicit LogoFennik(Action done) : FadingLogo("logo_fennik.jpg", std::move(done)) {}
};
