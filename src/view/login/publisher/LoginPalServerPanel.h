// The server choice of the publisher-style screens, over the whole window. It refreshes itself while it is shown.
#pragma once

#include "ui/base/RSprite.h"
#include "view/login/serverList/CentreService.h"

class PScroll;

class LoginPalServerPanel : public RSprite {
 public:
  // `errorFun` runs when there is no list to show.
  static void open(ServerHandler callBack, Action errorFun = {});

  LoginPalServerPanel(ServerHandler callBack, Action errorFun);

 private:
  void build();
  void requestList();
  void fill(std::vector<ServerItemData> servers);
  void fail(const std::string& message);

  const ServerHandler onChosen_;
  const Action onError_;
  Ref<CBigImages> sheet_;
  Ref<RSprite> list_;
  Ref<PScroll> scroller_;
};
