// The panel on which the player picks a game server. It refreshes itself for as long as it is shown.
#pragma once

#include "ui/base/RSprite.h"
#include "view/login/serverList/CentreService.h"

class RCheckBox;
class ServerItem;

class ServerList : public RSprite {
 public:
  explicit ServerList(ServerHandler callFun);

  // Hands the server over, with the stored account.
  void login(ServerItemData server);

 private:
  // Editions 8 and 10 choose for a newcomer, once in a run.
  static inline bool autoSelect = true;

  void build();
  void requestList();
  bool pickAutomatically(const std::vector<ServerItemData>& servers);
  void setData(const std::vector<ServerItemData>& servers);
  void onTouched(const ServerItemData& server);

  const ServerHandler onChosen_;
  Ref<CBigImages> sheet_;
  Ref<RSprite> entries_;
  Ref<ServerItem> lastUsed_;
  Ref<RCheckBox> agreement_;
  UniqueHandle refresh_;
};
