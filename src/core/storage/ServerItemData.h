// A game server with the account that plays on it: a row of the server list, and the stored record of the last login.
#pragma once

#include <string>

class Value;

struct ServerItemData {
  ServerItemData() = default;
  explicit ServerItemData(const Value& stored);
  Value toValue() const;

  // Fills the server part from a row of the centre service's list.
  void setServerInfo(const Value& row);
  // Takes over the account part of another record.
  void getUserData(const ServerItemData& record);

  bool isRecommend = false;
  int recommend = 0;
  bool isStop = false;
  std::string PHPurl;  // The game server's host.
  int socketPost = 1863;
  std::string type;  // The server's description.
  std::string name;
  std::string serverID;
  std::string version;
  bool nearLogin = false;  // This server was the last one logged in to.

  std::string user;
  std::string code;  // From the last login answer; not read back from the file.
  std::string pass;
  std::string userPT;    // The platform account id.
  std::string userUid;   // The player's id on this server.
  int editUserNUM = 0;   // 0 until the account has been bound or edited.
  std::string appleKey;  // The device's push token.
  std::string userName;  // The role's name.
  bool isAutoPassword = false;
  bool isAutoLogin = false;
};
