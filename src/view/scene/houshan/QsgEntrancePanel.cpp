/*
 * Dims the whole stage, adds a close button and lays out a centred row of cards from a table. A
 * click on a card marks its tutorial step done if it has one, opens the card's screen and discards
 * the chooser. Tutorial arrows are registered card by card, as each one reports that it has
 * finished sliding in.
 */
#include "view/scene/houshan/QsgEntrancePanel.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "ui/button/PSwfLoaderButton.h"
#include "view/guide/GuideManager.h"
#include "view/scene/houshan/BtnEntrance.h"

namespace {

constexpr double kBackdropAlpha = 0.8;
constexpr int kCloseFromRight = 90;
// Three cards at a pitch of 300, the last one 265 wide, take 2 * 300 + 265 = 865. Change this
// together with the pitch, the card's size or the number of cards, or the row is no longer
// centred.
constexpr int kRowWidth = 865;
constexpr int kRowHeight = 430;
constexpr int kCardPitch = 300;

// A guidePoint of 0 means the card has no tutorial step, as with the third one, which leaves the
// guide fields at their defaults.
struct Card {
  BtnEntrance::Face face;
  const char* key;
  int guideId = 0;
  int guidePoint = 0;
  Point arrow = {};
  GuideDirection direction = GuideDirection::None;
};

// The suits card's arrow ends within its right edge: the card is narrower than the arrow's reach had taken it to be.
constexpr Card kCards[] = {
    {{1, 6030, "taozhuang", 1000008}, GameManager::SCENE_SUPERSUIT, 3090, 309003, {255, 200}, GuideDirection::Left},
    {{2, 6020, "zhuweizhen", 1000009}, GameManager::FROMATION, 1081, 108112, {0, 200}, GuideDirection::Right},
    {{3, 6030, "qizhenduihuan", 1000010}, GameManager::SCENE_QIZHEN_DUIHUAN},
};

}  // namespace

QsgEntrancePanel::QsgEntrancePanel() : RSprite(true) {
  graphics().fillRect(StageArea::whole(), 0x000000, kBackdropAlpha);
  addAt<PSwfLoaderButton>(
      StageArea::fromTopRight({-kCloseFromRight, 0}),
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"},
      [this] { discard(); });

  GuideManager& guide = GuideManager::getInstance();
  Point place{(GameManager::stageWidth - kRowWidth) / 2, (GameManager::stageHeight - kRowHeight) / 2};
  for (const Card& card : kCards) {
    // The handlers keep a reference to the card, which works because kCards outlives the panel.
    // Discarding comes last, since the handler belongs to a button inside this panel.
    const auto button = addAt<BtnEntrance>(place, card.face, [this, &card, &guide] {
      if (card.guidePoint) guide.done({card.guidePoint});
      Screens::open(card.key);
      discard();
    });
    place.x += kCardPitch;
    if (!card.guidePoint) continue;
    // The arrow waits for the card to reach its place.
    listen(button, BtnEntrance::EVENT_SHOW_COMPLETE, [this, button, &card, &guide] {
      guide.registerTargets(*this, {{button, card.guideId, card.guidePoint, card.arrow, card.direction}});
      guide.check();
    });
  }
}
