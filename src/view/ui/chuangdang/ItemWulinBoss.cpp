/*
 * Each render() rebuilds the card from its record, while EVENT_ITEM_UPDATE only refreshes the
 * fight count and the chest through showProgress(). That lighter path relies on the label and
 * picture that the last render() left in count_ and chest_. A tap on the bust emits the record for
 * the window to open.
 */
#include "view/ui/chuangdang/ItemWulinBoss.h"

#include "core/ColorManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/story/NPCTaskTb.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/chuangdang/BossLook.h"
#include "view/ui/chuangdang/ChuangdangChapter.h"
#include "view/ui/chuangdang/EventManger.h"
#include "view/ui/chuangdang/NpcRedBox.h"

namespace {

constexpr double kMiddleX = 150;
constexpr double kChapterY = 48;
constexpr double kChapterScale = 0.85;
constexpr Point kCountPlateAt{60, 304};
constexpr double kCountWidth = 180;
constexpr Point kChestAt{226, 266};
constexpr BossLook::Layout kLook{.rewardsY = 347, .rewardPitch = 80, .showsEmptySlots = true};

}  // namespace

ItemWulinBoss::ItemWulinBoss(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {
  listen(EventManger::getInstance(), WulinEvents::EVENT_ITEM_UPDATE, [this] {
    // The event reaches each card, whichever boss changed. One not yet rendered, or without a
    // boss, has no count or chest to refresh.
    if (isRender() && !isNull()) showProgress();
  });
}

void ItemWulinBoss::render() {
  disposeChildren();
  addPicture({}, sheet_, "bg_tj")->setAlpha(isNull() ? 0.5 : 1);
  // A place without a boss is just the half-transparent background.
  if (isNull()) return;
  const RoamingBoss& boss = *data();
  addAt<ChuangdangChapter>({kMiddleX, kChapterY}, boss.chapter_id)->setScale(kChapterScale);
  // BossLook measures from the middle of the card's top edge, hence the position at kMiddleX and
  // 0.
  const auto look = addAt<BossLook>({kMiddleX, 0}, *sheet_, kLook, true);
  look->showMarkAndRewards(boss);
  addPicture(kCountPlateAt, sheet_, "tips_num");
  count_ = addLabel(kCountPlateAt, "",
                    {.color = ColorManager::TXT_COLOR_BLACK,
                     .size = 28,
                     .bold = true,
                     .width = kCountWidth,
                     .align = TextAlign::Center});
  chest_ = addPicture(kChestAt, sheet_, "box");
  // Both count_ and chest_ must be made by now, as showProgress() uses them unchecked.
  showProgress();

  NpcRedBox& bust = look->bust();
  bindCardPress(
      bust, [&bust](bool pressed) { bust.showPressed(pressed); }, [this] { emit(ITEM_SELECTED, data()); },
      Axis::horizontal());
  // If the table lacks the stage, the bust stays as constructed, with an empty name and no level.
  if (const auto stage = getTb<NPCTaskTb>(boss.npc_task_id)) {
    bust.updateIConID(stage->icon_id);
    bust.updateName(stage->name(), stage->color);
    bust.showLevel(stage->level);
  }
}

void ItemWulinBoss::showProgress() {
  count_->setHtml(BossLook::countHtml(*data()));
  chest_->setVisible(data()->is_received);
}
