/*
 * Keeps the three counts and lets redraw carry them over to the buttons and numbers. A press only
 * sends the card's number, counted from 1; the count changes through update or reduce.
 */
#include "view/scene/xiangyangkill/CardShow.h"

#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "view/scene/xiangyangkill/XiangYangKillScene.h"

namespace xiangyangkill {

namespace {

constexpr const char* kPictures[CardShow::kCards] = {"绿", "紫", "红"};
constexpr double kPitch = 80;
constexpr double kCountDown = 60;
constexpr double kCountScale = 0.7;
constexpr int kCountStyle = 1;

}  // namespace

CardShow::CardShow() : RSprite(true) {
  const auto& sheet = XiangYangKillScene::getInstance()._bigImages();
  for (int i = 0; i < kCards; ++i) {
    // The answer reaches the scene, which takes the card off.
    buttons_[i] = addAt<PBmpButton>({i * kPitch, 0}, sheet, kPictures[i],
                                    [i] { PHPServer::getInstance().sendData(SERVICE_USE_CARD, {playerId(), i + 1}); });
    // Nothing can be played until update has brought the counts.
    buttons_[i]->setEnabled(false);
    numbers_[i] = add<CBmpNumEasy>(0, kCountStyle);
    numbers_[i]->setScale(kCountScale);
    numbers_[i]->setVisible(false);
  }
}

void CardShow::update(const Value& counts) {
  for (int i = 0; i < kCards; ++i) counts_[i] = counts[concat("card_", i + 1)].toInt();
  redraw();
}

void CardShow::reduce(int index, int) {
  // An index without a card is ignored, which keeps the array access in range.
  if (index < 0 || index >= kCards) return;
  --counts_[index];
  redraw();
}

void CardShow::redraw() {
  for (int i = 0; i < kCards; ++i) {
    const bool held = counts_[i] > 0;
    buttons_[i]->setEnabled(held);
    numbers_[i]->setVisible(held);
    if (!held) continue;
    numbers_[i]->update(counts_[i]);
    const double right = buttons_[i]->x() + buttons_[i]->width();
    // The number's width is taken before scaling, so it is scaled here to end at the button's
    // right edge: with that edge at 150, a number 20 wide covers 14 and starts at 136.
    numbers_[i]->setPosition(right - numbers_[i]->width() * kCountScale, kCountDown);
  }
}

}  // namespace xiangyangkill
