// The maker's own account service.
#pragma once

#include "platform/data/Encoding.h"
#include "view/login/publisher/ILoginServer.h"

class LoginBRENLOServer : public ILoginServer {
 public:
  static std::string getSignature(Form fields);

  // This service has no name check.
  void getName(const std::string&, TextHandler) override {}
  void regist(const std::string& name, const std::string& password, const std::string& repeated,
              const std::string& source, TextHandler callBack) override;
  std::optional<std::string> refusalIn(const Value& answer) const override;
};
