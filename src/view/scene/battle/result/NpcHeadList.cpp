/*
 * Lays one side's fighters out as a strip of heads that scrolls sideways, and keeps at most one of
 * them selected. A click first moves the mark and then tells the owner, while the selection made
 * during building stays silent. From its place, its part in the fight and the mark, a head works
 * out its badge, its ring and whether it takes taps.
 */
#include "view/scene/battle/result/NpcHeadList.h"

#include "core/ColorManager.h"
#include "model/battle/InfoPKBattleData.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/InputEvents.h"
#include "ui/base/RFilter.h"
#include "ui/scroll/PScroll.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/RoundPortrait.h"

namespace {

constexpr Size kViewport{310, 114};
constexpr Point kFirstHead{10, 10};
constexpr double kHeadPitch = 100;

constexpr Point kRing{-18, -14}, kBadge{-10, -10}, kLevel{51, 60}, kAbsentMark{0, 40};
constexpr int kPlacesWithBadge = 3;
constexpr LabelStyle kLevelStyle{
    .color = ColorManager::TXT_COLOR_YELLOW, .size = 20, .align = TextAlign::Center, .outline = RFilter::BORDER_BLACK};

}  // namespace

class NpcHeadList::Head : public RSprite {
 public:
  Head(const NowPKBattleScene& scene, const InfoNPCData& fighter, int place, bool fielded, bool winningSide)
      : scene_(scene), place_(place), fielded_(fielded) {
    ring_ = addChild(scene.getB(winningSide ? "红圈" : "蓝圈"), kRing);
    addChild(scene.getB(concat("npc_bg_", fighter.color)));
    badge_ = addAt<Bitmap>(kBadge);
    add<RoundPortrait>(fighter.iconID, false);
    // The colour is written twice for the picture above the portrait: colour 3 gives npc_bg_3
    // beneath it and npc_bg_33 over it.
    addChild(scene.getB(concat("npc_bg_", fighter.color, fighter.color)));
    addLabel(kLevel, concat("LV:", fighter.level), kLevelStyle);
    if (!fielded) addChild(scene.getB("未上场"), kAbsentMark);
    setSelected(false);
  }

  void setSelected(bool selected) {
    // Place 2 shows the picture "2", or "2发光" while selected. From the fourth place on, the badge
    // stays empty.
    if (place_ <= kPlacesWithBadge) badge_->setBitmapData(scene_.getD(concat(place_, selected ? "发光" : "")));
    ring_->setVisible(fielded_ && selected);
    // A selected head takes no further taps, so the same pick is not reported twice. A fighter who
    // was not in the fight can't be picked at all.
    setMouseEnabled(fielded_ && !selected, selected ? InputOff::kChosen : InputOff::kEmpty);
  }

 private:
  const NowPKBattleScene& scene_;
  const int place_;
  const bool fielded_;
  Ref<Bitmap> ring_, badge_;
};

NpcHeadList::NpcHeadList(const NowPKBattleScene& scene, bool isLeft, std::function<void(int)> onSelect)
    : RSprite(true) {
  const InfoPKBattleData& report = *scene.battleInfo();
  const int side = isLeft ? 0 : 1;
  const auto strip = make<RSprite>(true);
  int place = 0;
  for (const FighterStatistics& entry : report.loadData.pk_statistics.at(side).dizi) {
    // The place counts on even if the fighter's data is then missing, which leaves a gap of one
    // pitch. Places start at 1 for the head, while the first position is still reckoned with 0.
    const Point at = kFirstHead + Point(kHeadPitch * place++, 0);
    const Ref<InfoNPCData> fighter = report.loadData.getNpcData(entry.id, side);
    if (!fighter) continue;
    // isWin is told from the left side, so the winners are the left in a victory and the right in
    // a defeat: both flags true, or both false.
    const auto head = strip->addAt<Head>(at, scene, *fighter, place, entry.in_fight, isLeft == report.result.isWin);
    listen(head, Mouse::kClick, [this, head = head.get(), id = entry.id, onSelect] {
      select(*head);
      onSelect(id);
    });
    if (place == 1) select(*head);
  }
  // Heads that take no taps must still start a drag.
  strip->graphics().fillRect({0, 0, kFirstHead.x + kHeadPitch * place, kViewport.height}, 0, 0);
  add<PScroll>(0, 0, kViewport.width, kViewport.height, strip, nullptr, PScroll::AUTO_LEFT, PScroll::MOVE_LEFT_RIGHT);
}

NpcHeadList::~NpcHeadList() = default;

void NpcHeadList::select(Head& head) {
  if (selected_) selected_->setSelected(false);
  selected_ = &head;
  head.setSelected(true);
}
