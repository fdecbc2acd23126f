// The loyalty hall's list of own disciples, from which the player picks the one to station.
#pragma once

#include <functional>
#include <vector>

#include "view/scene/rescuegirls/common/BasicPanelAlert.h"
#include "view/scene/rescuegirls/model/VoNpc.h"

class CBigImages;

namespace rescuegirls {

class SendHerosAlert : public BasicPanelAlert {
 public:
  SendHerosAlert(Arg<CBigImages> bigImages, std::vector<Ref<VoNpc>> list,
                 std::function<void(const Ref<VoNpc>&)> onSelected);
  void build() override;

 private:
  Ref<CBigImages> sheet_;
  std::vector<Ref<VoNpc>> list_;
  std::function<void(const Ref<VoNpc>&)> onSelected_;
};

}  // namespace rescuegirls
