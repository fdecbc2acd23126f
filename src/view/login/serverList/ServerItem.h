// One entry of the server list.
#pragma once

#include "ui/base/RSprite.h"
#include "view/login/serverList/CentreService.h"

class ServerItem : public RSprite {
 public:
  ServerItem(CBigImages& sheet, const ServerItemData& server, ServerHandler onPick);
};
