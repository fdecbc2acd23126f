// A row of the rescue's paged disciple lists: name, power and head of one own disciple. A tap chooses it.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/scene/rescuegirls/model/VoNpc.h"

namespace rescuegirls {

class ItemChoseHero : public BasicPageRender<Ref<VoNpc>> {
 public:
  static constexpr Size kSize{440, 145};

 protected:
  void render() override;
};

}  // namespace rescuegirls
