// A resource's icon followed by an html text.
#pragma once

#include "ui/base/RSprite.h"

class CSpriteImageCache;

class CAssetsNum : public RSprite {
 public:
  // `type` is a type key of the player model.
  CAssetsNum(const std::string& type, std::string html, double x = 0, double y = 0, uint32_t color = 0xFFFFFF,
             double size = 24, bool bold = false);

  void setText(std::string html) { text_->setHtml(std::move(html)); }
  void setIcon(const std::string& type);

 private:
  Ref<TextField> text_;
  Ref<CSpriteImageCache> icon_;
};
