// The channel of remote calls to the server of the cross-server tournament.
#pragma once

#include "server/RemoteChannel.h"

class PHPServer_PK_Server : public RemoteChannel {
 public:
  static PHPServer_PK_Server& getInstance() { return singleton<PHPServer_PK_Server>(); }

  // `url` is the whole gateway address.
  void init(const std::string& url) { connect(url); }

 private:
  void handleRefusal(const Value& reply) override;
};
