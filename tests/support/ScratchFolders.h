// Gives a test an empty application package and storage folder of its own.
#pragma once

#include <QTemporaryDir>

#include "platform/io/Files.h"
#include "platform/io/Folders.h"

class ScratchFolders {
 public:
  ScratchFolders() {
    Folders::setPackage(root() + "/package");
    Folders::setStorage(root() + "/storage");
    Folders::setCache(root() + "/cache");
  }

  std::string root() const { return folder_.path().toStdString(); }
  void pack(const std::string& path, std::string_view content) const {
    Files::writeText(Folders::package() + "/" + path, content);
  }

 private:
  QTemporaryDir folder_;
};
