// Writes a small asset store or package for a test, in place of the sample one.
#pragma once

#include <map>
#include <string>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/assets/CAssetsFileBtye.h"
#include "platform/data/Amf3.h"
#include "platform/data/Zlib.h"
#include "platform/display/BitmapData.h"
#include "support/ScratchFolders.h"

// Entries and bytes gather in memory and reach the disk only in open(), so fill the store first;
// whatever is added afterwards needs another open().
class TestStore : public ScratchFolders {
 public:
  static Bytes png(int width, int height) { return make<BitmapData>(width, height, true, 0xFF808080)->encodePng(); }

  void add(const std::string& path, const Bytes& bytes) {
    // The entry must come before the insert, because the pack's size at this moment is the asset's
    // offset: after assets of 10 and 4 bytes the offsets are 0 and 10.
    addEntry(CAssetsFileBtye::removeExc(path), "a.pack", pack_.size(), bytes.size());
    pack_.insert(pack_.end(), bytes.begin(), bytes.end());
  }

  // Adds no bytes, so a test can also list a pack or a range that add() would never produce.
  void addEntry(const std::string& key, const std::string& pack, double offset, double length) {
    index_.push(Value::object({{"u", key}, {"n", pack}, {"s", offset}, {"e", length}}));
  }

  CAssetsFileBtye& open() {
    ConfigManager::assetsFile = root() + "/store";
    ConfigManager::assetsFileCopy = root() + "/copy";
    ConfigManager::assetsLoadState = true;
    Files::write(root() + "/store/index.list", Zlib::compress(Amf3::encode(index_)));
    Files::write(root() + "/store/a.pack", pack_);
    GameManager::assetsFile = make<CAssetsFileBtye>();
    return *GameManager::assetsFile;
  }

  static void switchOff(int languageArea) {
    ConfigManager::assetsLoadState = false;
    ConfigManager::areaLan = languageArea;
  }

 private:
  Value index_ = Value::list();
  Bytes pack_;
};
