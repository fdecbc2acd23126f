// The publisher's account service.
#pragma once

#include "view/login/publisher/ILoginServer.h"

class LoginPalServer : public ILoginServer {
 public:
  void getName(const std::string& name, TextHandler callBack) override;
  void regist(const std::string& name, const std::string& password, const std::string& repeated,
              const std::string& source, TextHandler callBack) override;
  // An empty optional means accepted; a string, even an empty one, means refused, so test the
  // optional before reading the text.
  std::optional<std::string> refusalIn(const Value& answer) const override;
};
