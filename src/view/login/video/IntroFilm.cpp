/*
 * Plays the opening film with its music and a skip button, then calls back. One sprite holds the
 * button and the player, and the same finishing action serves both the button and the film's end.
 */
#include "view/login/video/IntroFilm.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/sound/SoundManager.h"
#include "core/storage/UserFile.h"
#include "platform/io/Folders.h"
#include "ui/button/PSwfLoaderButton.h"
#include "view/login/video/RenderVideo.h"
#include "view/ui/setting/PlayerSwitches.h"

namespace {

constexpr int kSkipFromRight = 230;

// The design area, centred on the screen.
Rect filmArea() {
  // A 1024 by 768 stage at scale 1.5 on a 1920 by 1200 screen gives 1536 by 1152 at (192, 24).
  const double scale = GameManager::gameBox->scaleX();
  const Size size(GameManager::stageWidth * scale, GameManager::stageHeight * scale);
  return {(GameManager::MstageWidth - size.width) / 2, (GameManager::MstageHeight - size.height) / 2, size.width,
          size.height};
}

}  // namespace

void IntroFilm::play(Sprite& box, Action done) {
  const auto controls = box.add<RSprite>(true);
  // Discarding the controls ends this guard, so a second trigger cannot run `done` again. The
  // pointer is plain because the button, a child of the controls, holds this action.
  const Action finish = controls->guard([shown = controls.get(), done] {
    shown->discard();
    done();
  });
  const StatePaths skip{"assets/images/button/skipMovie1.swf", "assets/images/button/skipMovie2.swf"};
  controls->addAt<PSwfLoaderButton>(StageArea::fromTopRight({-kSkipFromRight, 10}), skip, finish);

  // The saved switches are set first, so that they already apply when the music starts.
  const ServerData switches = UserFile::getSetting();
  PlayerSwitches::setMusic(switches.music);
  PlayerSwitches::setSounds(switches.sound);
  SoundManager::getInstance().playBackSound("main_line");

  Ref<RenderVideo> player = make<Render2DVideo>(filmArea());
  if (GameManager::videoHardware) player = make<Render3DVideo>(filmArea());
  controls->keep(player)->play(Folders::package() + "/" + GameManager::gameLoadAssets + "pt.mp4", finish);
}
