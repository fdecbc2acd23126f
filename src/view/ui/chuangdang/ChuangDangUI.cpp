/*
 * Opens on the list or straight on one boss, as the show data says, and then swaps the two pages
 * within one container. A card's ITEM_SELECTED, heard on that container, leads to the boss page,
 * whose callback leads back to the list. Everything that belongs to one opening sits in now_,
 * which is reset when the window is disposed.
 */
#include "view/ui/chuangdang/ChuangDangUI.h"

#include "core/ColorManager.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/ui/chuangdang/ItemWulinBoss.h"
#include "view/ui/chuangdang/WulinBossListUI.h"
#include "view/ui/chuangdang/WulinBossPkUI.h"

namespace {

constexpr Point kTitleAt{20, 10};
constexpr Point kGoldAt{330, 18};
constexpr Point kStaminaAt{565, 18};
constexpr uint32_t kAmountColor = ColorManager::TXT_COLOR_BLACK;

// The boss of a battle that has been replayed, or none.
Ref<RoamingBoss> bossFought(const Value& battle) {
  if (battle["postData"].empty()) return nullptr;
  const auto boss = make<RoamingBoss>(battle["postData"]);
  // A who_win of 0 marks the boss as received; the default of -1 keeps a missing result from
  // counting as 0.
  if (battle["pkData"]["result"]["who_win"].toInt(-1) == 0) boss->is_received = true;
  return boss;
}

}  // namespace

void ChuangDangUI::onShow(const Value& data) {
  now_.jump = InfoSystemJump::fromData(data);
  initUI();
  onDispose([this] {
    now_ = {};
    PAlertObject::manager().clearAll();
  });
  // The callback keeps its own copy of data, as the sheet may arrive after onShow() has returned.
  // A jump record is no battle, so build() then gets an empty value and shows the list.
  loadSheet("assets/images/ui/chuangDang/1", [=, this] { build(now_.jump ? Value() : data); });
}

void ChuangDangUI::build(const Value& data) {
  setOpenHelp(true, [] { make<HelpAlert>("assets/images/ui/chuangDang/help.png", 600, 330); });
  addPicture(kTitleAt, sheet_, "title");
  now_.pages = add<RSprite>(true);
  listen(now_.pages, ItemWulinBoss::ITEM_SELECTED, [this](const Ref<RoamingBoss>& boss) { showBoss(boss); });
  add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, kAmountColor, kGoldAt.x, kGoldAt.y);
  add<RUserAssetsTF>(UserDataManager::TYPE_PHYSICAL, kAmountColor, kStaminaAt.x, kStaminaAt.y);
  raiseButtons();

  const auto boss = bossFought(data["data"]);
  boss ? showBoss(boss) : showList(data["showXuanshang"].toBool());
}

void ChuangDangUI::showComplete() {
  now_.revealed = true;
  // The list waits for the sheet and may not exist yet; showList() calls slip() itself when it
  // comes later.
  if (now_.list) now_.list->slip();
}

void ChuangDangUI::showList(bool bountyFirst) {
  if (now_.bossPage) now_.bossPage->close();
  // bountyFirst counts only when the list is made; later calls show the existing list as it is.
  if (!now_.list) now_.list = now_.pages->add<WulinBossListUI>(sheet_, bountyFirst);
  now_.list->setVisible(true);
  now_.list->slip();
}

void ChuangDangUI::showBoss(const Ref<RoamingBoss>& boss) {
  if (now_.list) now_.list->setVisible(false);
  if (!now_.bossPage) now_.bossPage = now_.pages->add<WulinBossPkUI>(sheet_, [this] { showList(); });
  now_.bossPage->show(boss);
}

void ChuangDangUI::onBtnClose() {
  // The local reference keeps the jump record alive during the call, even if the window is
  // disposed and now_ reset.
  if (const auto jump = now_.jump; jump && jump->from) return SystemJumpManager::jump(jump->from);
  BasicUI::onBtnClose();
}
