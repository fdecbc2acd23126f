// The client's own small files. Each holds one AMF3 object and lies directly in the storage folder, whatever its name.
#pragma once

#include <string>

#include "core/storage/ServerData.h"
#include "core/storage/ServerItemData.h"
#include "platform/data/Value.h"

class UserFile {
 public:
  UserFile() = delete;

  // Null when the file is missing, empty or damaged.
  static Value getFile(const std::string& fileName);
  // Replaces the file in one step. When that fails the old one stays, and the answer is false.
  static bool saveFile(const Value& data, const std::string& fileName);
  static bool hasFile(const std::string& fileName);
  static void deleteFile(const std::string& fileName);

  // The same for an object with a secret: that field goes to the protected store, and the file holds "" in its place.
  static Value getFileWithSecret(const std::string& fileName, const std::string& field);
  static bool saveFileWithSecret(Value data, const std::string& fileName, const std::string& field);

  // Any file, by its whole path. These throw when it cannot be read.
  static std::string getFileTxt(const std::string& path);
  static Bytes getFileByteArray(const std::string& path);

  // The edition's account record.
  static bool hasUserData();
  static ServerItemData getUserData();
  static void saveUserData(const ServerItemData& record);
  static void deleteUserData();

  static ServerData getSetting();
  static void saveSetting(const ServerData& record);

  // The queues of unconfirmed payments.
  static Value::List getGoldQ7(const std::string& prefix = "");
  static void setGoldQ7(const Value::List& list, const std::string& prefix = "");
  static Value::List getGoldLoop(const std::string& prefix = "");
  static void setGoldLoop(const Value::List& list, const std::string& prefix = "");
  static Value::List getGoldPM();
  static void setGoldPM(const Value::List& list);
};
