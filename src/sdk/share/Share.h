// Tells the player's friends about the game, through Facebook in edition 10 and Weibo elsewhere:
//
//   WeiBoSend({.text = Lan::t(kTextBoast), .onShared = guard([this] { refresh(); })});
#pragma once

#include <string>

#include "platform/base/Job.h"

struct ShareRequest {
  // Claims the reward, if there is one, and calls `onShared`.
  void complete() const;

  int rewardId = 0;  // Above 0 when the server pays for this share.
  std::string text;
  Action onShared;
};

// Shares at once. To ask first, see WeiboShow.
void WeiBoSend(const ShareRequest& request);
void FacebookShow(const ShareRequest& request);
