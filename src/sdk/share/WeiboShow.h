// The share dialog: shows what would be posted, and shares it on OK.
#pragma once

#include "sdk/share/Share.h"
#include "ui/base/RSprite.h"

class WeiboShow : public RSprite {
 public:
  // The heading is html; the request's text is shown as it will be posted.
  static void open(const std::string& heading, ShareRequest request);

  WeiboShow(CBigImages& sheet, const std::string& heading, const std::string& text);
};
