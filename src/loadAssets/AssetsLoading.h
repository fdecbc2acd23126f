// Start-up's asset step: the first-run copy, then the server's list and the download of what differs. It draws nothing
// unless there is work to do. Once the asset folder is ready it leaves its parent and raises Events::kComplete.
#pragma once

#include "ui/base/RSprite.h"

class AssetsCheck;
class UpdateScreen;
struct XmlElement;

class AssetsLoading : public RSprite {
 public:
  AssetsLoading(std::string baseUrl, std::string listName);

  void start();

 private:
  UpdateScreen& screen();
  void copyPackagedAssets();
  void fetchList();
  void applyList(const XmlElement& root);
  void showDownload(double share);
  void finish();

  const std::string baseUrl_;
  const std::string listName_;
  Ref<UpdateScreen> screen_;
  Ref<AssetsCheck> checker_;
  int filesToCopy_ = 0;
};
