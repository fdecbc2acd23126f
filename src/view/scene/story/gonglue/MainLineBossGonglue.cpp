/*
 * Brings up the boss guide in steps that each start the next: the picture sheet loads, the server
 * is asked, and the answer becomes a dialog around this sprite. A step that fails disposes the
 * sprite, and that is what lets `open` make another one.
 */
#include "view/scene/story/gonglue/MainLineBossGonglue.h"

#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/story/gonglue/BossGoneluePanel.h"

void MainLineBossGonglue::open(Object& owner, int stageId) {
  // Shared by all owners: while one guide is alive, a further call does nothing, even for another
  // stage or owner.
  static Lifetime current;
  if (!current.alive()) current = owner.keep(make<MainLineBossGonglue>(stageId))->lifetime();
}

MainLineBossGonglue::MainLineBossGonglue(int stageId) : RSprite(true) {
  RCircleLoading::showAlpha();
  // The sheet comes before the request because the panel and the dialog's title are both drawn
  // from it.
  sheet_ = CBigImages::open(*this, "assets/images/ui/mainLine/2", [=, this] { request(stageId); });
  listen(sheet_, CBigImages::kFailed, [this] {
    RCircleLoading::close();
    dispose();
  });
}

void MainLineBossGonglue::request(int stageId) {
  // Whatever went wrong, a call that has ended without bringing up the dialog frees the way for the next guide.
  const auto endUnlessShown = guard([this] {
    // Having a parent is the sign that the dialog took this sprite in. The check waits for a later
    // turn, so that work done in the current one counts.
    after(0s, [this] {
      if (!parent()) dispose();
    });
  });
  PHPServer::getInstance().sendData(
      SERVICE_GONGLUE, {playerId(), stageId, 0},
      {.success = guard([this](const Value& content) { showDialog(content); }), .ended = [endUnlessShown] {
         RCircleLoading::close();
         endUnlessShown();
       }});
}

void MainLineBossGonglue::showDialog(const Value& answer) {
  add<BossGoneluePanel>(sheet_, InfoGongluePanel(answer));
  const auto [width, height] = BossGoneluePanel::kSize;
  const auto dialog =
      PAlertPanel::showSimplePanel("mainLine_boss_gonglue", this, static_cast<int>(width), static_cast<int>(height));
  dialog->setTitle(sheet_->getBitmap("弹框头部"));
  dialog->autoShow();
}
