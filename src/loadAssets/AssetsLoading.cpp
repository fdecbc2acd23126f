#include "loadAssets/AssetsLoading.h"

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/assets/UrlLoaders.h"
#include "core/rtools/Device.h"
#include "core/storage/UserFile.h"
#include "loadAssets/AssetsCheck.h"
#include "loadAssets/AssetsCopy.h"
#include "loadAssets/LoadAlert.h"
#include "loadAssets/UpdateScreen.h"
#include "platform/base/Loop.h"

namespace {

constexpr uint32_t kTextDownloadFailed = 1007;
constexpr uint32_t kTextDownloading = 1010;
constexpr uint32_t kTextCopying = 1239;
constexpr char kHighlight[] = "#ffea00";
constexpr int kChineseChannelEdition = 8;
constexpr int64_t kListCacheMilliseconds = 1'000'000;

void giveUp(uint32_t text) { LoadAlert::show(Lan::t(text), RTools::exit); }

}  // namespace

AssetsLoading::AssetsLoading(std::string baseUrl, std::string listName)
    : RSprite(true), baseUrl_(std::move(baseUrl)), listName_(std::move(listName)) {}

void AssetsLoading::start() { ConfigManager::isLoadServerFile ? fetchList() : copyPackagedAssets(); }

UpdateScreen& AssetsLoading::screen() {
  const Action download = [this] {
    showDownload(0);
    checker_->start();
  };
  if (!screen_) screen_ = add<UpdateScreen>(download, [this] { finish(); });
  return *screen_;
}

void AssetsLoading::copyPackagedAssets() {
  const auto copy = keep(make<AssetsCopy>());
  const auto showWaiting = [this](int files) {
    screen().showProgress(Lan::t(kTextCopying, concat(files, "/", filesToCopy_)));
  };
  listen(copy, AssetsCopy::kStart, [this, showWaiting](int files) { showWaiting(filesToCopy_ = files); });
  listen(copy, AssetsCopy::kMoveFile, showWaiting);
  listen(copy, AssetsCopy::kProgress, [this](double share) { screen().setBar(share); });
  listen(copy, AssetsCopy::kRefused, [] { giveUp(kTextDownloadFailed); });
  listen(copy, Events::kComplete, [this] {
    ConfigManager::isLoadServerFile = true;
    ConfigManager::assetsFile = ConfigManager::assetsFileCopy;
    fetchList();
  });
  copy->start();
}

void AssetsLoading::fetchList() {
  PXMLLoader(
      *this, concat(baseUrl_, listName_, "?", Loop::wallClock() / kListCacheMilliseconds),
      [this](const XmlElement& root) { applyList(root); }, [] { giveUp(Lan::kNetworkError); });
}

void AssetsLoading::applyList(const XmlElement& root) {
  auto list = readFileList(root);
  if (!list) return giveUp(kTextDownloadFailed);
  UserFile::deleteFile("patchData.data");
  checker_ = keep(make<AssetsCheck>(std::move(*list), baseUrl_));
  if (!checker_->checkXml()) return finish();

  listen(checker_, AssetsCheck::kProgress, [this](double share) { showDownload(share); });
  listen(checker_, AssetsCheck::EVENT_LOAD_BIG_ONE, [this] { screen().setBar(0); });
  listen(checker_, AssetsCheck::EVENT_LOAD_BIG_ALL, [this] { screen().showStart(); });
  listen(checker_, AssetsCheck::kFailed, [](UpdateFailure failure) {
    giveUp(failure == UpdateFailure::Network ? Lan::kNetworkError : kTextDownloadFailed);
  });
  screen().showOffer(checker_->lastSize());
}

void AssetsLoading::showDownload(double share) {
  const int file = checker_->curNum();
  const int files = checker_->totalNum();
  screen().setBar(share);
  screen().showProgress(ConfigManager::APP_type == kChineseChannelEdition
                            ? concat("正在下载资源文件 ", formatFixed(share * 100, 2), "%（<font color='", kHighlight,
                                     "'>", file, "</font>/", files, "）")
                            : Lan::t(kTextDownloading, checker_->lastSize(), kHighlight, file, files));
}

void AssetsLoading::finish() {
  const Ref<AssetsLoading> self = this;
  removeFromParent();
  emit(Events::kComplete);
  dispose();
}
