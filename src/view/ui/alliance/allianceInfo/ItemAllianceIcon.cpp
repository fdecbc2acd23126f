#include "view/ui/alliance/allianceInfo/ItemAllianceIcon.h"

#include "platform/data/Strings.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr double kInset = 12;
constexpr double kSide = 64;

}  // namespace

ItemAllianceIcon::ItemAllianceIcon(int iconId) {
  add<CImageCache>("assets/images/img/icon_item_bg_type_5.png");
  icon_ = addChild(make<PSwfBitmap>("", kInset, kInset, [](PSwfBitmap& icon) { icon.setSize(kSide, kSide); }));
  update(iconId);
}

// An alliance whose record names no icon, as before its data has come, shows the empty well.
void ItemAllianceIcon::update(int iconId) {
  icon_->update(iconId > 0 ? concat("assets/images/icon/equipments/", iconId, ".png") : std::string());
}
