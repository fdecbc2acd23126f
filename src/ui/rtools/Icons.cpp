/*
 * Builds positioned buff icons and framed item pictures from image paths and table rows.
 */
#include "ui/rtools/Icons.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "platform/data/Strings.h"

namespace {

constexpr Size kItemPictureSize{64, 64};

Ref<CSpriteImageCache> iconAt(std::string path, double x, double y) {
  auto icon = make<CSpriteImageCache>(std::move(path));
  icon->setPosition(x, y);
  return icon;
}

}  // namespace

Ref<CSpriteImageCache> RTools::getBuffIconByIconId(int iconId, double x, double y) {
  return iconAt(concat("assets/images/icon/buff/", iconId, ".png"), x, y);
}

Ref<CSpriteImageCache> RTools::getBuffIconByBuffId(int buffId, double x, double y) {
  const auto buff = getTb<BuffTb>(buffId);
  // Both branches return a holder placed at x and y, so a caller gets an object even for an
  // unknown id.
  return buff ? getBuffIconByIconId(buff->icon_id, x, y) : iconAt("", x, y);
}

Ref<RSprite> RTools::getItemToBg(const std::string& path, bool big) {
  auto box = make<RSprite>();
  box->addImage({}, big ? "assets/images/img/icon_item_bg_80.png" : "assets/images/img/icon_item_bg.png");
  // The picture is 64 by 64 in either frame, so only the inset changes: 8 + 64 + 8 = 80 for the
  // big one, 3 + 64 + 3 = 70 for the other.
  box->addAt<CSpriteImageCache>(big ? Point{8, 8} : Point{3, 3}, path, [](CSpriteImageCache& picture) {
    picture.setSize(kItemPictureSize.width, kItemPictureSize.height);
  });
  return box;
}
