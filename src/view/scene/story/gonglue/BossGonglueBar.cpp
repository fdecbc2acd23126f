/*
 * Draws one strip of the list and, where there is a battle, its winner, time and replay button.
 * The first kill's button uses the same static `replay`, so both open the battle screen with the
 * same settings.
 */
#include "view/scene/story/gonglue/BossGonglueBar.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"

void BossGonglueBar::replay(int64_t reportId) {
  Screens::open(GameManager::PK,
                Value::object({{"pkID", reportId}, {"type", "story"}, {"showAddAward", "not_showAddAward"}}));
}

BossGonglueBar::BossGonglueBar(CBigImages& sheet, const InfoGonglueBattle* battle) : RSprite(true) {
  addPicture({}, sheet, "条")->setAlpha(battle ? 1 : 0.5);
  // An empty row ends with its half-transparent strip, before anything reads `battle`.
  if (!battle) return;
  addLabel({16, 17}, escapeHtml(battle->zm_name), {.color = kNameColor, .width = 220});
  addLabel({245, 17}, escapeHtml(battle->timestamp), {.color = kTimeColor, .width = 205});
  addAt<PBmpButton>({462, 9}, sheet, "btn_pk_", [id = battle->report_id] { replay(id); });
}
