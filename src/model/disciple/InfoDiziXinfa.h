// An inner art, carried by a disciple or lying free.
#pragma once

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/XinfaTb.h"

struct InfoDiziXinfa : RefCounted {
  explicit InfoDiziXinfa(const Value& data) { update(data); }

  // An art that lies free is known by its id alone.
  static Ref<InfoDiziXinfa> fromId(int id) {
    return make<InfoDiziXinfa>(Value::object({{"max_xinfa", id}, {"valid_xinfa", id}}));
  }

  void update(const Value& data) {
    copyColumns(data, CopyRule::Direct, {{"max_xinfa", xinfa_max}, {"valid_xinfa", xinfa_valid}});
    if (xinfa_max > 0) maxTb = getTb<XinfaTb>(xinfa_max);
    if (xinfa_valid > 0) validTb = getTb<XinfaTb>(xinfa_valid);
  }

  int position = 3;
  int xinfa_max = 0;    // The art held.
  int xinfa_valid = 0;  // The level of it that the disciple's mind-state puts in force.
  Ref<XinfaTb> maxTb;
  Ref<XinfaTb> validTb;
};
