/*
 * Asks whether to sweep up to a given floor and carries it out. initPanel() lays out the question
 * and opens it in a dialog; start() first makes sure that a life is left, then closes the dialogs
 * and sends the request. The answer goes to the static swept(), which needs no panel, and ends in
 * reloadFloors().
 */
#include "view/scene/pagoda/CrushPanel.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/pagoda/BuyLife.h"
#include "view/scene/pagoda/LeftPanel.h"
#include "view/scene/pagoda/PagodaScene.h"

namespace {

constexpr int kWidth = 630, kHeight = 280;
constexpr uint32_t kBefore = 41010, kAfter = 41012, kSwept = 41017;
constexpr double kLineY = 72, kLineMargin = 40, kGap = 12, kWordsBelow = 12;

// Can run as late as the closing of the reward, when the scene may no longer have a tower; then
// nothing is reloaded.
void reloadFloors() {
  auto& scene = PagodaScene::getInstance();
  if (scene.tower) scene.onBtnChange(true);
}

}  // namespace

CrushPanel::CrushPanel(bool isMouseEvent) : RSprite(isMouseEvent) {}

void CrushPanel::initPanel(Arg<CBigImages> sheet, int level) {
  addImage({30, 60}, "assets/images/img/bg_buy.png");
  // The question and the floor in one line, centred on the dialog, and set smaller as a whole where a language makes
  // it longer than the dialog's room.
  const auto line = add<RSprite>();
  const auto before = line->addLabel({0, kWordsBelow}, Lan::t(kBefore), {.color = 0x530E06, .size = 36, .bold = true});
  const auto number = line->addLabel({before->width() + kGap, 0}, std::to_string(level),
                                     {.color = 0xFFEA00,
                                      .size = 60,
                                      .bold = true,
                                      .outline = GlowFilter{.color = 0x3A1A00, .blurX = 4, .blurY = 4, .strength = 6}});
  line->addLabel({number->x() + number->width() + kGap, kWordsBelow}, Lan::t(kAfter),
                 {.color = 0x530E06, .size = 36, .bold = true});
  const double width = line->width(), height = line->height();
  const double scale = std::min(1.0, (kWidth - 2 * kLineMargin) / width);
  line->setScale(scale);
  line->setPosition((kWidth - width * scale) / 2, kLineY + height * (1 - scale) / 2);
  addAt<PSwfLoaderButton>({240, 180},
                          StatePaths{"assets/images/button/btn_start1.png", "assets/images/button/btn_start2.png"},
                          [this] { start(); });
  // Created unopened, so that the title and dialog_ are set before autoShow() brings it up.
  const auto dialog = PAlertPanel::showMyPanel(kKind, this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet->getBitmap("crushTitle"));
  dialog_ = dialog;
  dialog->autoShow();
}

void CrushPanel::start() {
  auto& scene = PagodaScene::getInstance();
  if (!scene.leftPanel) return;
  // With no life left the tap turns into an offer and no sweep is sent; after buying, the player
  // has to start the sweep again.
  if (pagoda::offerLifeWhenNone(dialog_, false)) return;
  PAlertObject::manager().clearAll();
  PHPServer::getInstance().sendData(SERVICE_SWEEP, {playerId()}, {.success = swept});
}

void CrushPanel::swept(const Value& content) {
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(kSwept));
  const DropList award(content["award"]);
  if (award.empty()) return reloadFloors();
  CAwardShow::show(award, {.onClose = reloadFloors});
}
