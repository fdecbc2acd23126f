/*
 * Shows the result of one game over a darkened scene: the points, up to two awards, a share button
 * and a close button. The constructor does nearly all the work and also credits the awards, so it
 * should run once for each settled game. Both buttons end in close(), sharing first posting the
 * points to the public chat, and canShare() decides the share button and the tip picture alike.
 */
#include "view/scene/assassination/ResultPanel.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Value.h"
#include "platform/text/TextField.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/base/RFilter.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/chat/ChatBox.h"
#include "view/scene/assassination/KillRules.h"

namespace assassination {
namespace {

constexpr uint32_t kShareHint = 80014, kSharedText = 80010, kShareLine = 80011;
constexpr double kBoxWidth = 550, kBoxHeight = 300;
// An item's name stands beside its icon, as far as the next item's icon: the first's at 180, the second's at 400.
constexpr double kItemNameRoom = 400 - 180 - 110 - 8;
constexpr char kFolder[] = "assets/images/ui/assassination/result/";

std::string file(const char* name) { return std::string(kFolder) + name; }

}  // namespace

bool ResultPanel::canShare(int points) { return points >= kShareThreshold; }

bool ResultPanel::showsNone(const Value& drop) {
  // The size is tested before the indexing below, and the constructor relies on it to read drop[0]
  // and drop[1]. One count is enough to show both: counts of 0 and 3 give false.
  if (!drop.isList() || drop.size() < 2) return true;
  return drop[0]["num"].toInt() < 1 && drop[1]["num"].toInt() < 1;
}

ResultPanel::ResultPanel(const Value& drop, int points, Action onClose)
    : RSprite(true), points_(points), onClose_(std::move(onClose)) {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  setPosition(-GameManager::offsetX, -GameManager::offsetY);
  graphics().fillRect({0, 0, width, height}, 0x000000, 0.7);
  const auto box = addAt<RSprite>({std::floor((width - kBoxWidth) / 2), std::floor((height - kBoxHeight) / 2)}, true);
  box->addImage({0, 0}, file("bg.png"));
  box->addImage({250, -25}, file("title.png"));
  box->addLabel({450, 55}, std::to_string(points),
                {.color = 0xFFEA00, .size = 64, .bold = true, .outline = RFilter::BORDER_BLACK});
  const auto shareButton = box->addAt<PSwfLoaderButton>(
      {280, 280},
      StatePaths{"assets/images/button/ltzs1.png", "assets/images/button/ltzs2.png", "assets/images/button/ltzs3.png"},
      [this] { share(); });
  // share() makes no check of its own, so this is where a score under the threshold is held back.
  shareButton->setEnabled(canShare(points));
  // The hint stands below the box on the darkened scene, where its dark blue wants the pale glow to be read.
  const auto hint = box->addLabel({0, 330}, Lan::t(kShareHint, kShareThreshold),
                                  {.color = 0x005A8D, .size = 20, .outline = RFilter::GLOW_PALE});
  // Needs the measured width, so it follows the label's creation: a hint 350 wide lands at 160,
  // which is 60 right of the middle.
  hint->setX((kBoxWidth - hint->width()) / 2 + 60);
  box->addImage({35, 50}, file("fonts.png"));
  box->addAt<PSwfLoaderButton>(
      {600, 20},
      StatePaths{"assets/images/button/btn_alert_close_up.png", "assets/images/button/btn_alert_close_down.png"},
      [this] { close(); });
  if (showsNone(drop)) {
    box->addImage({180, 150}, file("none.png"));
  } else {
    DropList shown;
    for (int i = 0; i < 2; ++i) {
      const DropRecord record(drop[i]);
      shown.push_back(record);
      const double x = i == 0 ? 180 : 400;
      box->addAt<ItemDropDataBox>({x, 150}, record, 0, 0, 4);
      const auto item = RGetDropItem::getDropItem(record);
      // The first name starts at 290 and has 102 of room, ending at 392, just short of the second
      // icon. A record for which no item is found gets an empty name and no credit.
      box->addLabel({x + 110, 150}, item ? item->name : std::string(),
                    {.color = 0x9933FF, .size = 24, .width = kItemNameRoom});
      box->addAt<CBmpNumEasy>({x + 110, 220}, static_cast<double>(record.num), 2);
      // What the game won, which the server has given: the top bar shows it at once, not at the next heartbeat.
      if (item) item->credit();
    }
    AwardDropPanel::announced(shown);
  }
  addImage({}, file(canShare(points) ? "tips1.png" : "tips2.png"));
  addImage({0, height - 546}, "assets/images/ui/assassination/killer.png");
}

void ResultPanel::close() {
  // Copied before discard(), so the call does not depend on a panel that may be gone; an empty
  // action is simply skipped.
  const Action after = onClose_;
  discard();
  if (after) after();
}

void ResultPanel::share() {
  RAlert::floatMsg(Lan::t(kSharedText));
  ChatBox::publicChat(Lan::t(kShareLine, points_));
  close();
}

}  // namespace assassination
