// An account service, as the publisher-style screens use it. Handlers get the text of its answer.
#pragma once

#include "view/login/serverList/CentreService.h"

class ILoginServer {
 public:
  using TextHandler = CentreService::TextHandler;

  virtual ~ILoginServer() = default;

  // Asks whether a name is free.
  virtual void getName(const std::string& name, TextHandler callBack) = 0;
  // `source` is the publisher's code of this build.
  virtual void regist(const std::string& name, const std::string& password, const std::string& repeated,
                      const std::string& source, TextHandler callBack) = 0;
  // Nothing when the answer to `regist` is a success, else the message for the player.
  virtual std::optional<std::string> refusalIn(const Value& answer) const = 0;

  // A name or password that is not empty replaces the record's.
  void login(ServerItemData record, const std::string& name = {}, const std::string& password = {});
  void getServerList(TextHandler callBack, TextHandler errorFun);

 protected:
  static void onNoAnswer();
};

// The maker's service in edition 9, else the publisher's.
ILoginServer& accountService();
