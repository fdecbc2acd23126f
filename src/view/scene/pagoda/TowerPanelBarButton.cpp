/*
 * Draws one guardian card and, for a beaten guardian, decides how its stamp appears. initPanel has
 * to run before select, since it creates the two backgrounds that select swaps. It stacks head,
 * texts and badge in an inner group, so the grey filter there leaves the stamp, a child of the
 * card itself, in colour. The way-back data held by PagodaScene then settles through stampFlies
 * whether the stamp flies in or simply stands there.
 */
#include "view/scene/pagoda/TowerPanelBarButton.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/hero/NPCTb.h"
#include "ui/base/RFilter.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/pagoda/PagodaScene.h"

namespace {

constexpr Point kHeadAt{12, 10};
constexpr double kHeadScale = 0.8;
constexpr Point kLevelAt{20, 94};
constexpr Point kBossAt{0, 0};
constexpr Point kNameAt{104, 20};
constexpr double kNameWidth = 120;  // Clear of the card's corner marks.
constexpr double kNameSize = 22, kTwoLinesSize = 18;
constexpr Point kPowerCaptionAt{104, 64};
constexpr Point kPowerAt{104, 90};
constexpr Point kStampAt{2, 28};  // Across the greyed head, clear of the name and the power.
constexpr Point kStampFrom{135, 145};
constexpr int kPowerDigits = 8;

}  // namespace

TowerPanelBarButton::TowerPanelBarButton(bool isMouseEvent) : RSprite(isMouseEvent) {}

// A non-zero passed_npc_order picks the single row with that id. Zero ignores the id and compares
// floors instead: with passedLevel 7 and level 8 the answer is true for any row asked about.
bool TowerPanelBarButton::stampFlies(const Value& openPanleData, int passedLevel, int id) {
  if (openPanleData.isNull()) return false;
  const int order = openPanleData["passed_npc_order"].toInt();
  if (order != 0) return id == order;
  return passedLevel + 1 == openPanleData["level"].toInt();
}

void TowerPanelBarButton::initPanel(Arg<CBigImages> sheet, Ref<NPCTb> npc, bool beaten, const Value& entry, int row) {
  info = std::move(npc);
  id = row;
  isFailure = beaten;
  const auto group = add<RSprite>(false);
  plain_ = group->addChild(sheet->getBitmap("tower/bg1"));
  selected_ = group->addChild(sheet->getBitmap("tower/bg2"));
  selected_->setVisible(false);
  // Without guardian data the card keeps its background, and still gets the boss badge, the click
  // handler and the stamp below.
  if (info) {
    const auto head = group->addAt<NpcColorHead>(kHeadAt);
    head->setScale(kHeadScale);
    head->updateIconID(info->icon_id);
    head->updateColor(info->colors);
    group->addPicture(kLevelAt - Point(10, 4), sheet, "tower/bg3");
    group->addLabel(kLevelAt, "Lv:" + std::to_string(info->level_init), {.size = 18, .bold = true});
    group->addPicture(kPowerCaptionAt, sheet, "tower/power");
    group->addLabel(kNameAt, RTools::plainInColor(info->name(), RTools::getTFColorHtml(info->colors)),
                    {.size = kNameSize, .bold = true, .width = kNameWidth, .twoLinesBelow = kTwoLinesSize});
    group->addAt<CBmpNumLoad>(kPowerAt, std::to_string(info->power), kPowerDigits);
  }
  if (entry["group_type"].toString() == "1") group->addPicture(kBossAt, sheet, "tower/boss");
  on(Mouse::kClick, [this] { emit(PAGEDA_TOWER_BAR_EVENT); });
  if (!isFailure) return;
  setMouseEvent(false, InputOff::kGreyed);  // The panel ignores a beaten guardian's tap.
  group->setFilter(RFilter::COLOR_MATRIX_BW);
  const auto stamp = addChild(sheet->getBitmap("tower/over"), kStampAt);
  auto& scene = PagodaScene::getInstance();
  if (!stampFlies(scene.openPanleData, scene.passedLevel(), id)) return;
  // The flight starts at (137, 173), transparent, waits one second and lands on (2, 28) half a
  // second later. The first two calls matter because the stamp was added at its final place, fully
  // drawn.
  stamp->setPosition(kStampAt + kStampFrom);
  stamp->setAlpha(0);
  tween(stamp, 500ms, {.x = kStampAt.x, .y = kStampAt.y, .alpha = 1}, {.delay = 1s, .ease = Ease::BackIn});
}

void TowerPanelBarButton::select(bool on) {
  selected_->setVisible(on);
  plain_->setVisible(!on);
  // A beaten card is skipped here, or deselecting it would switch its input back on and undo what
  // initPanel set.
  if (!isFailure) setMouseEvent(!on, InputOff::kChosen);  // The chosen guardian is shown already, as a chosen tab is.
}
