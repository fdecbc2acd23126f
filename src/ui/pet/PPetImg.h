// The picture of a kind of pet, standing on the container's origin.
#pragma once

#include "ui/pet/POffsetContainer.h"

class PPetImg : public POffsetContainer {
 public:
  static constexpr char kFolder[] = "assets/images/icon/pet/";

  using POffsetContainer::POffsetContainer;

  // `icon` is the `icon` column of the kind's row.
  void updateIcon(int icon);
  void clear() { update({}, {}); }
};
