// A good of the arena shop that is paid with arena tokens.
#pragma once

#include "view/ui/arena/InfoShopMatterSilver.h"

struct InfoShopMatterToken : InfoShopMatterSilver {
  using InfoShopMatterSilver::InfoShopMatterSilver;
};
