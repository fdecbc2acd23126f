#include "ui/rtools/Icons.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "platform/data/Strings.h"

namespace {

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
  return buff ? getBuffIconByIconId(buff->icon_id, x, y) : iconAt("", x, y);
}
