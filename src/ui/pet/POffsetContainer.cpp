/*
 * Reads the offset file first, then places a new picture holder at that offset and lets it load
 * the picture. Each update replaces the holder.
 */
#include "ui/pet/POffsetContainer.h"

#include "core/rtools/AssetFiles.h"
#include "platform/data/Value.h"
#include "platform/data/Xml.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

Point offsetsOf(const std::string& xmlURL) {
  const auto text = RTools::getTxt(xmlURL);
  if (!text) return {};
  const auto root = Xml::parse(*text);
  // A missing or unreadable file puts the picture's corner on the origin.
  if (!root) return {};
  return {Value(root->child("x").text).toNumber(), Value(root->child("y").text).toNumber()};
}

}  // namespace

POffsetContainer::POffsetContainer(bool isMouseEvent) : RSprite(isMouseEvent) {}

void POffsetContainer::update(const std::string& swfURL, const std::string& xmlURL) {
  // The offsets last read stay as they were.
  if (swfURL.empty() || xmlURL.empty()) {
    if (holder_) holder_->discard();
    holder_.reset();
    return;
  }
  const Point offsets = offsetsOf(xmlURL);
  // Cuts toward zero, so -3.7 is reported as -3, while the holder is placed at the exact value.
  offsetX_ = static_cast<int>(offsets.x);
  offsetY_ = static_cast<int>(offsets.y);
  if (holder_) holder_->discard();
  holder_ = addAt<CSpriteImageCache>(offsets, swfURL, [this] {
    // Looked up on arrival, so a function set after update is still called.
    if (completeFun_) completeFun_();
  });
}

void POffsetContainer::dispose() {
  RSprite::dispose();
  holder_.reset();
  completeFun_ = nullptr;
  offsetX_ = offsetY_ = 0;
}
