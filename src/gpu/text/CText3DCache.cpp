/*
 * Turns a text into a key for the shared sheet, has a field drawn only if the sheet has no ready
 * picture for it, and waits for the picture. A new text first cancels the wait for the previous
 * one, so that a late picture cannot replace it.
 */
#include "gpu/text/CText3DCache.h"

#include "gpu/texture/TextureCacheManager.h"
#include "platform/data/Strings.h"

CText3DCache::CText3DCache(const std::string& html, uint32_t color, double size, bool isBolder, std::string font)
    : style_{{.size = size, .color = color, .bold = isBolder, .font = std::move(font)}} {
  setHtmlText(html);
}

CText3DCache::CText3DCache(const std::string& html, Ref<TextField> field, std::string fieldKey)
    : style_{.givenField = std::move(field)}, fieldKey_(std::move(fieldKey)) {
  setHtmlText(html);
}

void CText3DCache::setHtmlText(const std::string& html) {
  if (html == html_) return;
  html_ = html;
  wait_.cancel();
  if (html.empty()) return take(nullptr);

  setCacheIsOK(false);
  TextureCacheManager& sheet = TextureCacheManager::getInstance();
  const std::string key = nextKey();
  // An entry still waiting for its refresh also gives no texture. The field is then made for
  // measuring, and `addText` leaves the existing entry as it is.
  if (!sheet.getTexture(key)) {
    field_ = style_.fieldFor(html);
    sheet.addText(key, *field_);
  }
  wait_ = sheet.whenReady(*this, key, [this](Ref<Texture> picture) { take(std::move(picture)); });
}

std::string CText3DCache::nextKey() const {
  // One counter serves all labels, so a given field without a key never shares its picture. With
  // the key "gold", the text "Hi" ends in "gold_Hi".
  static unsigned counter = 0;
  ++counter;
  const TextFormat& format = style_.format;
  if (!style_.givenField) {
    return concat("text3d_cache_", html_, "_", format.color, "_", format.size, "_", format.bold, "_", format.font);
  }
  return "text3d_cache_TextField_" + (fieldKey_.empty() ? concat(counter) : concat(fieldKey_, "_", html_));
}

void CText3DCache::take(Ref<Texture> picture) {
  showTexture(std::move(picture));
  field_.reset();
  setCacheIsOK(true);
}
