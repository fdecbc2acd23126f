/*
 * Sets the inner art's id and looks up its table row by that id.
 */
#include "view/scene/rescuegirls/model/VoXinfa.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/XinfaTb.h"

namespace rescuegirls {

void VoXinfa::update(int xinfaId) {
  xinfaID = xinfaId;
  xinfaTb = TbResourceManager::getTb<XinfaTb>(xinfaId);
}

}  // namespace rescuegirls
