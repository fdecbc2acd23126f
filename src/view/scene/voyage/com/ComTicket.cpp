/*
 * Chooses picture and number position by style, hands them to the counter base and prints the
 * tickets through numToWan. If asked for, an exchange button follows the number and switches the
 * voyage scene to the exchange.
 */
#include "view/scene/voyage/com/ComTicket.h"

#include "core/rtools/Format.h"
#include "ui/button/PSwfLoaderButton.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"

namespace {

struct Look {
  const char* picture;
  Point numberAt;
};

constexpr Look kLooks[] = {{"assets/images/ui/voyage/common/tips_sp.png", {90, 2}},
                           {"assets/images/ui/voyage/common/sp.png", {55, 15}}};

// Style 1 takes the second look and any other value, such as 2 or -1, the first, so the index
// stays within the table.
const Look& look(int style) { return kLooks[style == 1 ? 1 : 0]; }

}  // namespace

ComTicket::ComTicket(bool showExchange, int style, uint32_t color, std::optional<GlowFilter> outline)
    : ComCounter(look(style).picture, look(style).numberAt,
                 {.color = color, .size = 26, .bold = true, .outline = outline}) {
  if (showExchange) {
    exchange_ = add<PSwfLoaderButton>(
        StatePaths{"assets/images/ui/voyage/common/btn_dui1.png", "assets/images/ui/voyage/common/btn_dui2.png"},
        [] { VoyageScene::getInstance().SwitchUI(VoyageScene::VOYAGE_EXCHANGE_UI); });
  }
  // The first redraw happens here, so the button has to exist already to be placed by it.
  start();
}

std::string ComTicket::text() const { return RTools::numToWan(VoyageDataManager::getInstance().tickets); }

void ComTicket::placeAfter(double numberRight) {
  // Null when the counter was made without the exchange; the number then has nothing after it to
  // move.
  if (exchange_) exchange_->setPosition(numberRight, 0);
}

void ComTicket::dispose() {
  ComCounter::dispose();
  exchange_ = nullptr;
}
