// A full-screen panel with a title picture.
#pragma once

#include "view/ui/BasicUI.h"

class BaseUI : public BasicUI {
 public:
  void dispose() override;
  // Centred on the top edge.
  void setTitle(const std::string& url);

 protected:
  // For a subclass to call when its assets are ready.
  virtual void initView() {}

 private:
  Ref<PSwfBitmap> title_;
};
