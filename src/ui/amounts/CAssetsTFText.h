// An html text in which resource tokens stand as their icons: "It costs {gold} 20."
#pragma once

#include "ui/base/RSprite.h"

class CAssetsTFText : public RSprite {
 public:
  explicit CAssetsTFText(std::string text, double x = 0, double y = 0, uint32_t color = 0xFFFFFF, double size = 24,
                         bool bold = false);
  // For a text that wraps, or has an outline.
  CAssetsTFText(std::string text, const LabelStyle& style);

  // A brace group that is no token is dropped, and the tokens after it stay as text.
  void update(std::string text, uint32_t color = 0xFFFFFF, double size = 24, bool bold = false);
  // With its tokens.
  const std::string& text() const { return text_; }
  void setText(std::string text);

  TextField& field() const { return *field_; }

 private:
  void placeIcons();

  std::string text_;
  Ref<TextField> field_;
  Ref<RSprite> icons_;
};
