// An inner art that can go on a rescue fighter: only its id, and its table row.
#pragma once

#include "platform/base/Ref.h"

struct XinfaTb;

namespace rescuegirls {

struct VoXinfa : RefCounted {
  explicit VoXinfa(int xinfaId = 0) { update(xinfaId); }
  void update(int xinfaId);

  Ref<XinfaTb> xinfaTb;
  int xinfaID = 0;
  int upPos = 0;  // 1 while the edited fighter wears it.
};

}  // namespace rescuegirls
