/*
 * Lays out one html text at a fixed width, so that its height follows from the wrapping, and
 * passes tapped links to the callback; the list reads textHeight right after construction to place
 * the next row.
 */
#include "view/scene/fwqWarScene/chat/ItemChat.h"

ItemChat::ItemChat(const std::string& html, const TextFormat& format, std::function<void(const std::string&)> onLink)
    : RSprite(true), onLink_(std::move(onLink)) {
  text_ = make<TextField>(format);
  text_->setWordWrap(true);
  text_->setMultiline(true);
  text_->setWidth(kWidth);
  text_->setAutoSize(AutoSize::Left);
  text_->setHtml(html);
  addChild(text_);
  listen(text_, TextField::kLink, [this](const std::string& target) {
    if (onLink_) onLink_(target);
  });
}

double ItemChat::textHeight() const { return text_ ? text_->height() : 0; }

void ItemChat::dispose() {
  // Dropped first, so that a link event during disposal reaches no one.
  onLink_ = nullptr;
  RSprite::dispose();
  text_ = nullptr;
}
