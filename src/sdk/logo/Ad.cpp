#include "sdk/logo/Ad.h"

#include "core/GameManager.h"
#include "core/storage/UserFile.h"
#include "platform/base/Loop.h"
#include "platform/data/Date.h"
#include "platform/device/Device.h"
#include "sdk/logo/PackagePicture.h"
#include "ui/button/RLoaderButton.h"
#include "ui/checkBox/RLoaderCheckBox.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/loaders/PBitmapLoader.h"
#include "ui/rtools/Display.h"
#include "ui/scroll/CardPress.h"
#include "ui/scroll/RVScrollBar.h"

namespace {

constexpr double kWidth = 960;
constexpr double kTop = 20;
constexpr Padding kBorder{38};
constexpr double kInset = 28;
constexpr double kStripHeight = 106;
constexpr double kControlsFromBottom = 140;
constexpr double kControlsInset = 40;
constexpr double kCloseWidth = 250;

int today() { return Date::local(Loop::wallClock()).day; }

}  // namespace

void Ad::open(Sprite& parent, const Value& notice, Action done) {
  if (UserFile::getSetting().koreaAd == today() || notice["addr"].toString().empty()) return done();
  parent.add<Ad>(notice, std::move(done));
}

Ad::Ad(const Value& notice, Action done)
    : RSprite(true), address_(notice["addr"].toString()), picture_(notice["pic"].toString()), done_(std::move(done)) {
  loadPackagePicture(*this, "logo_korea/9box1.png", [this](Ref<BitmapData> frame) { build(std::move(frame)); });
}

void Ad::build(Ref<BitmapData> frame) {
  const Rect panel{(GameManager::windowsWidth - kWidth) / 2, kTop, kWidth, GameManager::stageHeight - 2 * kTop};
  addAt<GridBitmapShape>(panel.topLeft(), std::move(frame), Size{panel.width, panel.height}, kBorder);
  const Rect area{panel.x + kInset, panel.y + kInset, panel.width - 2 * kInset, panel.height - 2 * kInset};
  addAdvert(area);
  addChild(RTools::getAlphaSprite(true, area.width, kStripHeight, 0.8), {area.x, area.bottom() - kStripHeight});

  const double y = GameManager::stageHeight - kControlsFromBottom;
  const auto decline = addAt<RLoaderCheckBox>({panel.x + kControlsInset, y},
                                              StatePaths{"logo_korea/showAd01.png", "logo_korea/showAd02.png"});
  addAt<RLoaderButton>({panel.right() - kCloseWidth - kControlsInset, y},
                       StatePaths{"logo_korea/close01.png", "logo_korea/close02.png"},
                       [this, decline] { close(decline->selected()); });
}

void Ad::addAdvert(const Rect& area) {
  const auto advert = make<RSprite>(true);
  advert->add<PBitmapLoader>(picture_, 0, 0, true, [area](PBitmapLoader& picture) {
    picture.setX(std::max(0.0, (area.width - picture.width()) / 2));
  });
  add<RVScrollBar>(area.x, area.y, area.width, area.height, advert);
  bindCardPress(*advert, {}, [this] { Device::openUrl(address_); });
}

void Ad::close(bool declined) {
  ServerData settings = UserFile::getSetting();
  settings.koreaAd = declined ? today() : 0;
  UserFile::saveSetting(settings);
  discard();
  done_();
}
