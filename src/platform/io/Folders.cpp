/*
 * Keeps three base paths in one singleton, filled with defaults on the first call to a getter or
 * setter and changed by the setters. The getters return references into it, so a setter also
 * changes what an earlier caller still holds. Calling setStorage marks storage as moved, whatever
 * the path, and nothing clears the mark.
 */
#include "platform/io/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "platform/base/Ref.h"
#include "platform/data/QtBridge.h"

namespace {

std::string inUserFolder(QStandardPaths::StandardLocation location, const char* name) {
  return QStandardPaths::writableLocation(location).toStdString() + name;
}

struct Places {
  std::string package = QCoreApplication::applicationDirPath().toStdString() + "/package";
  std::string storage = inUserFolder(QStandardPaths::GenericDataLocation, "/velmora");
  std::string cache = inUserFolder(QStandardPaths::GenericCacheLocation, "/velmora/cache");
  bool storageMoved = false;
};

Places& places() { return singleton<Places>(); }
// A relative path is resolved against the working directory of this moment, so a later change of
// directory does not move the folder.
std::string absolute(const std::string& path) { return QDir(toQString(path)).absolutePath().toStdString(); }

}  // namespace

namespace Folders {

const std::string& package() { return places().package; }
const std::string& storage() { return places().storage; }
const std::string& cache() { return places().cache; }

void setPackage(std::string path) { places().package = absolute(path); }
void setCache(std::string path) { places().cache = absolute(path); }

void setStorage(std::string path) {
  places().storage = absolute(path);
  places().storageMoved = true;
}

bool isStorageMoved() { return places().storageMoved; }

}  // namespace Folders
