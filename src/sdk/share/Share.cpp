/*
 * Sends a share to Facebook or Weibo by edition. On success both ways end in
 * ShareRequest::complete; a failure claims no reward and calls nothing.
 */
#include "sdk/share/Share.h"

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "model/UserDataManager.h"
#include "sdk/share/IFacebook.h"
#include "sdk/share/SinaWeibo.h"
#include "server/PHPServer.h"

void ShareRequest::complete() const {
  if (rewardId > 0) PHPServer::getInstance().sendData("WeiboService.done", {playerId(), rewardId});
  if (onShared) onShared();
}

void WeiBoSend(const ShareRequest& request) {
  ConfigManager::APP_type == kVietnameseEdition ? FacebookShow(request) : SinaWeibo::share(request);
}

void FacebookShow(const ShareRequest& request) {
  if (!ConfigManager::facebook) return;
  // The handler is set before the share starts and removes itself on success, so a later success
  // can't claim this reward again.
  ConfigManager::facebook->addShareEvent([request] {
    ConfigManager::facebook->removeShareEvent();
    request.complete();
  });
  ConfigManager::facebook->share({ConfigManager::gameName, ConfigManager::gameName, request.text,
                                  ConfigManager::facebookLink, ConfigManager::facebookPic});
}
