/*
 * Draws the background for the balances and puts one amount display on it for each entry of a
 * table.
 */
#include "view/game/bars/top/UserResPanel.h"

#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/bars/top/UserTopInfoPanel.h"

namespace {

// Two columns, at x = 10 and 215, and three rows. A further entry needs only its type and a free
// place on the background.
constexpr std::pair<const char*, Point> kBalances[] = {
    {UserDataManager::TYPE_GOLD, {10, 17}},      {UserDataManager::TYPE_WUHUN, {215, 17}},
    {UserDataManager::TYPE_SILVER, {10, 64}},    {UserDataManager::TYPE_SOCIAL, {215, 64}},
    {UserDataManager::TYPE_PHYSICAL, {10, 106}}, {UserDataManager::TYPE_CREDIT, {215, 106}},
};

}  // namespace

UserResPanel::UserResPanel() : RSprite(true) {
  addPicture({}, UserTopInfoPanel::bigImages, "bg_res");
  for (const auto& [type, position] : kBalances) addAt<RUserAssetsTF>(position, type, 0x000000);
}
