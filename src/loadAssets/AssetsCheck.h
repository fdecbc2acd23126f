// Brings the asset folder up to the version file list: finds the files that differ, and downloads them in turn.
#pragma once

#include "loadAssets/AssetsConfiger.h"
#include "loadAssets/AssetsLoader.h"

class AssetsCheck : public Object {
 public:
  static constexpr DataEventType<double> kProgress{"progress"};  // The share of the current file.
  static constexpr EventType<> EVENT_LOAD_BIG_ONE{"event_load_big_one"};
  static constexpr EventType<> EVENT_LOAD_BIG_ALL{"event_load_big_all"};
  static constexpr auto kFailed = AssetsLoader::kFailed;  // Nothing more is fetched.

  AssetsCheck(FileList list, std::string baseUrl);

  // Deletes every file that differs. True when there is something to download.
  bool checkXml();
  void start();

  int totalNum() const { return static_cast<int>(needed_.size()); }
  // Of the file under way, from 1.
  int curNum() const { return index_ + 1; }
  // The megabytes still to come, cut to three decimals.
  double lastSize() const;

 private:
  void loadNextFile();
  void finishFile();

  FileList needed_;
  AssetsConfiger digests_;
  Ref<AssetsLoader> loader_;
  int index_ = -1;
  std::int64_t bytesToFinish_ = 0;
  std::int64_t bytesOfCurrent_ = 0;
};
