/*
 * Sets an html text beside an icon: the text waits at a fixed offset until the icon's loader calls
 * back, then moves to the icon's width plus a gap.
 */
#include "ui/amounts/CAssetsNum.h"

#include "model/UserDataManager.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr Point kTextBeforeIconArrives{45, 0};
constexpr int kGap = 10;

}  // namespace

CAssetsNum::CAssetsNum(const std::string& type, std::string html, double x, double y, uint32_t color, double size,
                       bool bold) {
  setPosition(x, y);
  // Made before the icon, whose callback moves this label.
  text_ = addLabel(kTextBeforeIconArrives, std::move(html), {.color = color, .size = size, .bold = bold});
  icon_ = add<CSpriteImageCache>("", [this] { text_->setX(icon_->width() + kGap); });
  setIcon(type);
}

void CAssetsNum::setIcon(const std::string& type) { icon_->update(UserDataManager::getSingleIcon(type)); }
