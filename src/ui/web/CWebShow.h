// A web page over the whole game, under a strip with the edition's logo and a close button.
#pragma once

#include "ui/base/RSprite.h"

class WebView;

class CWebShow : public RSprite {
 public:
  // Shows itself on the loading layer, which keeps it until it is closed.
  explicit CWebShow(const std::string& url, Action onClose = {});
  void dispose() override;

  const WebView& page() const { return *page_; }

 private:
  Ref<WebView> page_;
};
