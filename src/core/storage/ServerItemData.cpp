/*
 * Moves a server record between its stored object, a row of the server list and the struct.
 * setServerInfo() fills the server half and getUserData() copies the account half, so a fresh row
 * can be joined with a remembered login without one overwriting the other. Neither of the two
 * touches socketPost, version or nearLogin.
 */
#include "core/storage/ServerItemData.h"

#include "platform/data/Value.h"

ServerItemData::ServerItemData(const Value& stored) {
  isRecommend = stored["isRecommend"].toBool();
  recommend = stored["recommend"].toInt();
  isStop = stored["isStop"].toBool();
  PHPurl = stored["PHPurl"].toString();
  // The member's initial value is passed as the fallback, so a record without this field keeps
  // 1863.
  socketPost = stored["socketPost"].toInt(socketPost);
  type = stored["type"].toString();
  name = stored["name"].toString();
  serverID = stored["serverID"].toString();
  version = stored["version"].toString();
  nearLogin = stored["nearLogin"].toBool();
  user = stored["user"].toString();
  pass = stored["pass"].toString();
  userPT = stored["userPT"].toString();
  userUid = stored["userUid"].toString();
  editUserNUM = stored["editUserNUM"].toInt();
  appleKey = stored["appleKey"].toString();
  userName = stored["userName"].toString();
  isAutoPassword = stored["isAutoPassword"].toBool();
  isAutoLogin = stored["isAutoLogin"].toBool();
}

// The object carries `pass` as it is. UserFile::saveUserData() takes it out before the file is
// written, so any other code that stores this object has to do so too.
Value ServerItemData::toValue() const {
  return Value::object({
      {"isRecommend", isRecommend},
      {"recommend", recommend},
      {"isStop", isStop},
      {"PHPurl", PHPurl},
      {"socketPost", socketPost},
      {"type", type},
      {"name", name},
      {"serverID", serverID},
      {"version", version},
      {"user", user},
      {"code", code},
      {"pass", pass},
      {"userPT", userPT},
      {"userUid", userUid},
      {"editUserNUM", editUserNUM},
      {"appleKey", appleKey},
      {"nearLogin", nearLogin},
      {"userName", userName},
      {"isAutoPassword", isAutoPassword},
      {"isAutoLogin", isAutoLogin},
  });
}

void ServerItemData::setServerInfo(const Value& row) {
  serverID = row["server_id"].toString();
  PHPurl = row["server_addr"].toString();
  name = row["server_name"].toString();
  type = row["desc"].toString();
  isStop = row["status"].toInt() == 0;
  recommend = row["recommend"].toInt();
  // Only 1 sets the flag. A value of 2 is kept in `recommend` but leaves isRecommend false.
  isRecommend = recommend == 1;
}

// Copies field by field, so a new account field has to be added here as well as in the stored
// form, or it is lost when a login is carried over to another record.
void ServerItemData::getUserData(const ServerItemData& record) {
  user = record.user;
  pass = record.pass;
  userPT = record.userPT;
  editUserNUM = record.editUserNUM;
  appleKey = record.appleKey;
  code = record.code;
  userName = record.userName;
  userUid = record.userUid;
  isAutoPassword = record.isAutoPassword;
  isAutoLogin = record.isAutoLogin;
}
