/*
 * Makes an item's level and price lines and its row of gem sockets. The item's re_effect_a sets
 * how many sockets there are and its gems list says what they hold. Drawing the sockets and
 * collecting the gems use the same two lookups, so they agree on what each socket contains.
 */
#include "ui/tips/item/ItemTipParts.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/display/Shape.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/CSpriteImageCache.h"

using namespace ColorManager;

namespace {

constexpr uint32_t kLevelNeeded = 15001, kPrice = 15003, kNotForSale = 15004;
constexpr double kSocketSide = 46, kSocketPitch = 50, kGemRadius = 18;

// The list may be shorter than the number of sockets: with three sockets and one entry, indexes 1
// and 2 count as empty holes.
int socketContent(const MatterTb& item, int index) {
  return index < std::ssize(item.gems) ? item.gems[index] : MatterTb::kEmptyHole;
}

Ref<MatterTb> gemOf(int content) { return content > 0 ? getTb<MatterTb>(content) : nullptr; }

// A gem that the table lacks leaves the socket looking open.
Ref<RSprite> makeSocket(int content) {
  const auto socket = make<RSprite>();
  socket->graphics().fillRect({0, 0, kSocketSide, kSocketSide}, 0, 0);
  socket->add<CImageCache>(content == MatterTb::kClosedHole ? "assets/images/img/tipsgem2.png"
                                                            : "assets/images/img/tipsgem.png");
  if (const auto gem = gemOf(content)) {
    const auto fit = [](CSpriteImageCache& picture) { picture.setSize(kSocketSide, kSocketSide); };
    const auto icon = socket->add<CSpriteImageCache>(gem->icon_url(), fit, false);
    const auto clip = socket->add<Shape>();
    // The mask shows a circle 36 across in the middle of the 46 by 46 picture and cuts off the
    // corners.
    clip->graphics().beginFill(0).drawCircle(kSocketSide / 2, kSocketSide / 2, kGemRadius).endFill();
    icon->setMask(clip);
  }
  return socket;
}

}  // namespace

std::string ItemTipParts::levelLine(int level) { return Lan::t(kLevelNeeded, HTML_COLOR_ORANGE, level); }

std::string ItemTipParts::priceLine(int price) {
  return price > 0 ? Lan::t(kPrice, HTML_COLOR_WHITE, HTML_COLOR_RED_LIGHT, price)
                   : Lan::t(kNotForSale, HTML_COLOR_WHITE);
}

Ref<RSprite> ItemTipParts::makeSockets(const MatterTb& item) {
  const auto row = make<RSprite>();
  // A pitch of 50 leaves 4 between sockets 46 wide, so the third starts at 100.
  for (int i = 0; i < item.re_effect_a; ++i) row->addChild(makeSocket(socketContent(item, i)), {i * kSocketPitch, 0});
  return row;
}

std::vector<Ref<MatterTb>> ItemTipParts::setGems(const MatterTb& item) {
  std::vector<Ref<MatterTb>> gems;
  for (int i = 0; i < item.re_effect_a; ++i) {
    // Sockets without a known gem are skipped, so a position in the result is not a socket's
    // index.
    if (const auto gem = gemOf(socketContent(item, i))) gems.push_back(gem);
  }
  return gems;
}
