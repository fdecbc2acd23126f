#include "sdk/logo/LogoKorea.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/sound/SoundManager.h"
#include "core/storage/UserFile.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr double kArea = 320;
constexpr double kScale = 0.8;
constexpr Duration kStay = 3s;

}  // namespace

LogoKorea::LogoKorea(Action done)
    : done_(std::move(done)), sheet_(keep(make<CBigImages>(SheetOptions{.isFrameData = true}))) {
  listen(sheet_, Events::kComplete, [this] { play(); });
  listen(sheet_, CBigImages::kFailed, [this] { finish(); });
  sheet_->loadPNG("logo_korea/1.png", "logo_korea/1.xml");
}

void LogoKorea::play() {
  graphics().fillRect(StageArea::whole(), 0xFFFFFF);
  // The player's switches are not applied before the login.
  if (UserFile::getSetting().music) SoundManager::getInstance().playBackSound("logo_korea/BI_fin.mp3", 1, true);

  const Action linger = [this] { after(kStay, [this] { finish(); }); };
  const auto movie = make<MovieBigImages>(sheet_, "", (GameManager::stageWidth - kArea) / 2,
                                          (GameManager::stageHeight - kArea) / 2, 1, linger, true, false);
  addChild(movie->getRender())->setScale(kScale);
}

void LogoKorea::finish() {
  done_();
  discard();
}
