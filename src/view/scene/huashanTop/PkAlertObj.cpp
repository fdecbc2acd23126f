/*
 * Fills the challenge window with the two line-ups and lets the player fight the opponent shown or
 * step to others on the cliff. The constructor draws everything from the group it is given and
 * finds the opponent's place in the browse list. A step moves that place at once, but the opponent
 * in group_ changes only in loaded, when the new line-up has arrived. The fight sends the ids in
 * group_, so it is with the opponent on display and not with the place in the list.
 */
#include "view/scene/huashanTop/PkAlertObj.h"

#include <algorithm>

#include "core/FeatureKeys.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/rtools/Power.h"
#include "platform/tween/Tween.h"
#include "ui/base/QuietTap.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/huashanTop/HuashanTop.h"
#include "view/scene/huashanTop/PkGroup.h"
#include "view/scene/huashanTop/PkGroupAlert.h"

namespace {

constexpr Size kFrame{960, 640};
constexpr auto kDrop = 750ms, kPulse = 250ms;
constexpr double kDropFrom = 120, kPulseScale = 1.2;
constexpr int kPulses = 3;
constexpr Point kCloseArrowTip{8, 38};

}  // namespace

// With entries 7, blank, 9 and an own id of 9 the result is {7, 0}. Blanks are exempt from the
// comparison with ownUid, so they keep their place in the list.
std::vector<int> PkAlertObj::browseList(const std::vector<PlayerData>& entries, int ownUid) {
  std::vector<int> list;
  for (const PlayerData& entry : entries) {
    if (!entry.empty() && entry.uid == ownUid) continue;
    list.push_back(entry.uid);
  }
  return list;
}

int PkAlertObj::startPosition(const std::vector<int>& browse, int enemy) {
  // The first match counts when an id occurs more than once.
  const auto found = std::find(browse.begin(), browse.end(), enemy);
  return found == browse.end() ? 0 : static_cast<int>(found - browse.begin());
}

PkAlertObj::PkAlertObj(PkGroupData group, std::vector<int> browse)
    : RSprite(true), group_(std::move(group)), browse_(std::move(browse)) {
  // Reads the members, because both parameters have been moved from by now.
  position_ = startPosition(browse_, group_.enemy_uid);
  const Size shown = StageArea::shown();
  const auto& sheet = HuashanTop::getInstance().bigImages;
  const auto background = addPicture({}, sheet, "battle/bg_lf");
  // Fits the background to the stage's height and centres it across. A picture 1500 by 800 on a
  // stage 960 by 640 gets scale 0.8, is 1200 wide and starts at x -120, cropped equally on both
  // sides.
  const double scale = shown.height / background->height();
  background->setScale(scale, scale);
  background->setX((shown.width - background->width() * scale) / 2);

  // The contents keep a fixed layout of 960 by 640 in the middle of the stage: on one 1136 wide
  // the frame starts at x 88.
  const auto frame = addAt<RSprite>({(shown.width - kFrame.width) / 2, (shown.height - kFrame.height) / 2}, true);
  left_ = frame->add<PkGroup>(PkGroup::LF);
  right_ = frame->addAt<PkGroup>({kFrame.width - 480, 0}, PkGroup::RT);
  left_->update(group_.lf_List, group_.lf_power, true);
  right_->update(group_.rt_list, group_.rt_power, true);

  // The emblem drops in, then pulses three times.
  const auto emblemHolder = frame->addAt<RSprite>({kFrame.width / 2, 90});
  const auto emblem = emblemHolder->addPicture({}, sheet, "battle/VS");
  // Centred on the holder's origin, so that the holder's scaling pulses about the emblem's middle.
  emblem->setPosition(-emblem->width() / 2, -emblem->height() / 2);
  emblemHolder->setY(90 + kDropFrom);
  tween(emblemHolder, kDrop, {.y = 90}, {.ease = Ease::ExpoOut, .onComplete = [this, emblemHolder] {
                                           // A yoyo needs two runs for each pulse. Three pulses
                                           // are 6 runs, the first plus 5 repeats, and take 1.5
                                           // seconds.
                                           tween(emblemHolder, kPulse, {.scale = kPulseScale},
                                                 {.repeat = kPulses * 2 - 1, .yoyo = true});
                                         }});
  const auto fightButton = frame->addAt<PBmpButton>({}, sheet, "battle/btn_pk", [this] { fight(); });
  fightButton->setPosition((kFrame.width - fightButton->width()) / 2, 220);

  // Without anyone to browse, prev_ and next_ stay null. setButtons is reached only from here and
  // from the buttons' own handlers, so it may use them unchecked.
  if (!browse_.empty()) {
    // Along the foot, below the right side's power.
    prev_ = frame->addAt<PBmpButton>({kFrame.width - 260, kFrame.height - 56}, sheet, "battle/btn_prev",
                                     [this] { step(-1); });
    next_ = frame->addAt<PBmpButton>({kFrame.width - 130, kFrame.height - 56}, sheet, "battle/btn_next",
                                     [this] { step(1); });
    prev_->delayed = next_->delayed = kStepDelay;
    setButtons();
  }
  const auto close =
      addAt<PSwfLoaderButton>({shown.width - 90, 10}, CommonButtons::named("btn_close"), [] { PkGroupAlert::close(); });
  // The way back to the ladder, and on to the city, where the tutorial's next step waits.
  GuideManager::getInstance().registerWayBack(close, kCloseArrowTip);
}

void PkAlertObj::setButtons() {
  // The size is made signed before 1 is taken off; an unsigned 0 would wrap round to a huge
  // number.
  const int last = std::max(static_cast<int>(browse_.size()) - 1, 0);
  prev_->setEnabled(position_ > 0);
  next_->setEnabled(position_ < last);
  // A step onto a blank entry only moves the place from which the next step goes on: the window shows nothing new.
  const auto blank = [this](int at) { return at >= 0 && at < static_cast<int>(browse_.size()) && browse_[at] == 0; };
  QuietTap::declare(*prev_, blank(position_ - 1));
  QuietTap::declare(*next_, blank(position_ + 1));
}

// With {7, 0, 9} and 7 shown, the first step forward rests on the blank and loads nothing, so a
// fight would still be against 7. The second step reaches 9 and requests that line-up.
void PkAlertObj::step(int by) {
  const int last = std::max(static_cast<int>(browse_.size()) - 1, 0);
  const int next = position_ + by;
  if (next < 0 || next > last) return;
  position_ = next;
  setButtons();
  const int uid = browse_[position_];
  if (uid == 0) return;
  // The opponent changes only with the line-up shown, so that a failed load leaves the fight with the one seen.
  RCircleLoading::send(HuashanTop::kOtherLineUp, {playerId(), uid},
                       {.success = guard([this, uid](const Value& content) { loaded(uid, content); })});
}

// Replaces only the right side of the group; the player's own line-up and id stay as they were.
void PkAlertObj::loaded(int uid, const Value& content) {
  group_.enemy_uid = uid;
  group_.rt_list.clear();
  group_.rt_power = 0;
  for (const Value& npc : content["npc"]) {
    // Empty places in the line-up arrive as null or as an empty container and add neither a
    // fighter nor power.
    if (npc.isNull() || (npc.isContainer() && npc.empty())) continue;
    // The total is added up here from the single fighters, so it has to be reset to 0 above.
    group_.rt_power += RTools::getZhanliInfo(make<InfoDiziNpc>(npc));
    group_.rt_list.emplace_back(npc);
  }
  // With false the old fighters leave before the new ones enter.
  right_->update(group_.rt_list, group_.rt_power, false);
}

void PkAlertObj::fight() {
  // The answer captures nothing of this window, which closes before the fight's screen opens.
  RCircleLoading::send(kMatch, {group_.my_uid, group_.enemy_uid}, {.success = [](const Value& content) {
                         PkGroupAlert::close();
                         Screens::open(FeatureKeys::PK,
                                       Value::object({{"pkID", content["report_id"]}, {"type", "huashantop"}}));
                       }});
}
