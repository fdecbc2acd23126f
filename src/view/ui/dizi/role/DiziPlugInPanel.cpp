#include "view/ui/dizi/role/DiziPlugInPanel.h"

#include <optional>

#include "core/Lan.h"
#include "model/rtools/Power.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/progress/ProgressBarRed.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/role/DiziOutfit.h"
#include "view/ui/dizi/role/MsgRtList.h"
#include "view/ui/dizi/role/SlotChoices.h"
#include "view/ui/dizi/widgets/DiziPetIcon.h"
#include "view/ui/dizi/widgets/DiziPlate.h"
#include "view/ui/dizi/widgets/DiziSkillRateTips.h"
#include "view/ui/dizi/widgets/DiziTexiaoMovie.h"

namespace {

struct SlotPlace {
  DiziSlot slot;
  Point at;
};

constexpr SlotPlace kSlots[] = {
    {{SlotKind::Gear, MatterTb::kWeapon, 1}, {8, 6}},
    {{SlotKind::Gear, MatterTb::kArmour, 1}, {8, 98}},
    {{SlotKind::Xinfa, 0, 1}, {8, 190}},
    {{SlotKind::Gear, MatterTb::kAccessory, 1}, {338, 6}},
    {{SlotKind::Gear, MatterTb::kAccessory, 2}, {338, 98}},
    {{SlotKind::Gear, MatterTb::kAccessory, 3}, {338, 190}},
    {{SlotKind::Skill, 0, 1}, {24, 410}},
    {{SlotKind::Skill, 0, 2}, {172, 410}},
    {{SlotKind::Skill, 0, 3}, {320, 410}},
};
constexpr int kWeaponBox = 0;
constexpr int kFirstSkillBox = 6;

constexpr Point kFigureAt{73, 0};
constexpr double kFigureScale = 0.8;
constexpr Point kPetAt{100, 6};
// The plate stands between the gear columns, and the comprehension bar between the side buttons below them, so that a
// band above the skill row stays free: the tutorial's bubble at a skill slot stands there, as below the row stand its
// buttons and beside each slot the others.
// Bonds stands in from the left edge: the tutorial's bubble below the position strip's second tab reaches over it.
constexpr Point kPlateAt{98, 211};
constexpr double kPlateScale = 0.9;
constexpr Point kBarAt{116, 283};
constexpr double kBarScale = 0.65;
constexpr double kSideButtonScale = 0.75;
constexpr Point kCombinationsAt{58, 281};
constexpr Point kDetailsAt{370, 281};
constexpr Point kSkillBandAt{4, 406};
constexpr Point kArrowsAt[] = {{122, 436}, {270, 436}};
// Low enough that a bubble leaves the comprehension bar's count whole; its tail reaches into the arrow's top.
constexpr Point kBubblesAt[] = {{77, 388}, {225, 388}};
constexpr double kButtonRowY = 505;
constexpr int kNothingToSwap = 21065;

struct GuideTarget {
  int point;
  int box;
  GuideDirection direction;
};

// Selecting the box completes the point. A skill slot is shown from above, out of the free band. The skill slots are
// those of the tutorial's table; while one of the disciple's skill slots stands empty, a skill step shows the first
// empty one instead, since a skill learnt into a taken slot drops the one that stood there.
constexpr GuideTarget kGuideTargets[] = {
    {200203, kWeaponBox, GuideDirection::Left},        {200603, kFirstSkillBox, GuideDirection::Down},
    {300703, kFirstSkillBox, GuideDirection::Down},    {300705, kFirstSkillBox + 1, GuideDirection::Down},
    {201903, kFirstSkillBox, GuideDirection::Down},    {201905, kFirstSkillBox + 1, GuideDirection::Down},
    {201907, kFirstSkillBox + 2, GuideDirection::Down}};

constexpr int kSkillSlots = 3;
// The skill steps: a slot, then the Equip of a skill in the list.
const std::vector<int> kSkillSteps{200603, 200604, 300703, 300704, 300705, 300706,
                                   201903, 201904, 201905, 201906, 201907, 201908};

Point guideTip(GuideDirection direction) {
  constexpr double side = MsgLeftItem::kSide;
  constexpr double into = 24;  // The arrow's tip reaches so far into the slot, past its frame.
  switch (direction) {
    case GuideDirection::Up: return {side / 2, side - into};
    case GuideDirection::Down: return {side / 2, into};
    case GuideDirection::Left: return {side, side / 2};
    default: return {0, side / 2};
  }
}

DiziDataManager& cache() { return DiziDataManager::getInstance(); }

}  // namespace

DiziPlugInPanel::DiziPlugInPanel(Ref<MsgRtList> list) : RSprite(true), list_(std::move(list)) {
  addImage({}, "assets/images/ui/nowDizi/bg_role.swf");
  figure_ = addAt<DiziTexiaoMovie>(kFigureAt);
  figure_->setScale(kFigureScale);
  pet_ = addAt<DiziPetIcon>(kPetAt, diziSheet());
  plate_ = addAt<DiziPlate>(kPlateAt);
  plate_->setScale(kPlateScale);
  comprehension_ = add<ProgressBarRed>(kBarAt.x, kBarAt.y, true);
  comprehension_->setScale(kBarScale);
  comprehension_->setBgMsg(diziSheet().getBitmapData("弟子角色进入/弟子悟性03"));
  buildSlots();
  buildButtons();
  drawDisciple();

  listen(cache(), DiziEvents::CHANGE_SHOW_DIZI, [this](const DiziEvents::Shown& shown) { onDiziChange(shown); });
  registerGuideTargets();
}

void DiziPlugInPanel::buildSlots() {
  addPicture(kSkillBandAt, diziSheet(), "role/bg_rate");
  for (const auto& [slot, at] : kSlots) boxes_.push_back(addAt<MsgLeftItem>(at, slot));
  on(MsgLeftItem::kSelect, [this](Event& event) { select(static_cast<MsgLeftItem&>(*event.target)); });
  for (const int link : {0, 1}) {
    using Kind = DiziSkillRateTips::Kind;
    arrows_[link] = add<DiziSkillRate>(DiziSkillRate::kNoLink, kArrowsAt[link].x, kArrowsAt[link].y, diziSheet());
    bubbles_[link] = add<DiziSkillRateTips>(kBubblesAt[link].x, kBubblesAt[link].y, diziSheet(),
                                            link == 0 ? Kind::Left : Kind::Right);
  }
}

void DiziPlugInPanel::buildButtons() {
  using DiziEvents::SideView;
  const auto button = [this](Point at, const char* name, Action onClick) {
    return addAt<PBmpButton>(at, diziSheet(), name, std::move(onClick));
  };
  allOn_ = button({72, kButtonRowY}, "弟子替换装备/全装", [this] { changeAll(DiziOutfit::allUp); });
  allOff_ = button({232, kButtonRowY}, "弟子替换装备/全卸", [this] { changeAll(DiziOutfit::allDown); });
  combinations_ = button(kCombinationsAt, "弟子角色进入/侠客组合0", [this] { showSideView(SideView::Combinations); });
  details_ = button(kDetailsAt, "弟子角色进入/弟子信息0", [this] { showSideView(SideView::Details); });
  for (const auto& side : {combinations_, details_}) side->setScale(kSideButtonScale);
  for (int position = 1; auto& swap : swapButtons_) {
    swap = button({skillBox(position).x() - 6, kButtonRowY}, "弟子替换装备/交换", [=, this] { swapWith(position); });
    ++position;
  }
  showSwapButtons(false);
  markShownView();
}

// While a side view shows in place of a slot's list, its button would bring what shows already, as a chosen tab's
// would.
void DiziPlugInPanel::markShownView() {
  if (!combinations_->enabled()) return;  // Greyed while no disciple shows.
  const bool listed = list_ && list_->visible();
  combinations_->setMouseEnabled(listed || !showsCombinations_, InputOff::kChosen);
  details_->setMouseEnabled(listed || showsCombinations_, InputOff::kChosen);
}

void DiziPlugInPanel::registerGuideTargets() {
  std::vector<InfoGuideSingleData> targets{{nullptr, 2019, 201902}, {nullptr, 2019, 201921}};
  for (const auto& [point, box, direction] : kGuideTargets) {
    guideBoxes_[point] = box;
    targets.push_back({boxes_[box], point / 100, point, guideTip(direction), direction});
  }
  GuideMaskTxtData::getInstance().regist(boxes_[kWeaponBox], "201921_1");
  // A masked explanation needs the anchor's place on the screen, which it has only once the panel is added.
  on(kAddedToStage,
     [=, this] {
       GuideManager::getInstance().registerTargets(*this, targets);
       guideRegistered_ = true;
       placeGuideTargets();
     },
     {.once = true});
}

void DiziPlugInPanel::placeGuideTargets() {
  if (!guideRegistered_) return;
  // The slot that a skill step fills: the first empty one, else the one whose skill ranks lowest, while a free skill
  // ranks above it. Where none does, learning one would only drop a stronger skill: the skill steps' work is done.
  int slot = 0;
  bool stronger = true;
  for (int position = 1; position <= kSkillSlots && npcID_ >= 1 && !slot; ++position) {
    if (!skillBox(position).item()) slot = position;
  }
  if (!slot && npcID_ >= 1) {
    std::optional<SlotChoices> weakest;
    for (int position = 1; position <= kSkillSlots; ++position) {
      SlotChoices choices(npcID_, skillBox(position).slot());
      if (!choices.current.skill) continue;
      if (!weakest ||
          SlotChoices::skillRank(*choices.current.skill) < SlotChoices::skillRank(*weakest->current.skill)) {
        weakest = std::move(choices);
        slot = position;
      }
    }
    stronger = weakest && weakest->strongerSkill();
  }
  GuideManager& guide = GuideManager::getInstance();
  for (const auto& [point, tableBox, direction] : kGuideTargets) {
    const int box = tableBox >= kFirstSkillBox && slot ? kFirstSkillBox + slot - 1 : tableBox;
    int& shown = guideBoxes_[point];
    if (box == shown) continue;
    guide.withdraw(point, *boxes_[shown]);
    shown = box;
    guide.registerTargets(*this, {{boxes_[box], point / 100, point, guideTip(direction), direction}});
  }
  if (!stronger) guide.pass(kSkillSteps);
}

MsgLeftItem& DiziPlugInPanel::skillBox(int position) const { return *boxes_[kFirstSkillBox + position - 1]; }

void DiziPlugInPanel::onDiziChange(const DiziEvents::Shown& shown) {
  npcID_ = shown.npcID;
  drawDisciple();
  const auto body = cache().DicDiziPlugin.getValue(npcID_);
  const bool skillsMayDiffer = shown.changeEquipType == SlotKind::Skill || shown.changeEquipType == SlotKind::None;
  drawCarried(skillsMayDiffer, shown.isUpdata);
  if (npcID_ < 1) {
    list_->hide();
    markShownView();
  } else if (!body) {
    DiziOutfit::load(npcID_, guard([this, npcID = npcID_] { carriedArrived(npcID); }));
  }
}

void DiziPlugInPanel::carriedArrived(int npcID) {
  if (npcID != npcID_) return;
  drawCarried(false, false);
  if (showsCombinations_) showSideView(DiziEvents::SideView::Combinations);
}

void DiziPlugInPanel::drawDisciple() {
  const Ref<InfoDiziNpc> disciple = cache().findDizi(npcID_);
  const Ref<InfoPet> pet = disciple && disciple->position > 0 ? cache().DicPet.getValue(disciple->position) : nullptr;
  pet_->update(pet);
  pet_->setVisible(bool(pet));
  plate_->update(disciple);
  comprehension_->setMsgVisible(bool(disciple));
  if (disciple) {
    comprehension_->update(disciple->lastSmart(), disciple->maxSmart);
    figure_->update(disciple->systemNpcID, disciple->getBustsURL());
  } else {
    comprehension_->update(0, 10);
    figure_->clear();
  }
  for (const auto& button : {allOn_, allOff_, combinations_, details_}) button->setEnabled(bool(disciple));
  if (disciple) markShownView();
}

void DiziPlugInPanel::drawCarried(bool withBubbles, bool fromEmpty) {
  for (const auto& box : boxes_) {
    if (fromEmpty) box->update({});
    box->update(SlotChoices(npcID_, box->slot()).current);
  }

  const auto rowAt = [this](int position) {
    const Ref<InfoDiziSkill>& skill = skillBox(position).item().skill;
    return skill ? skill->skillTb : nullptr;
  };
  const auto grades = RTools::getSkillRate(rowAt(1), rowAt(2), rowAt(3));
  for (const int link : {0, 1}) {
    arrows_[link]->setData(grades[link]);
    if (withBubbles) bubbles_[link]->setData(grades[link]);
  }

  const auto disciple = cache().findDizi(npcID_);
  if (const auto body = cache().DicDiziPlugin.getValue(npcID_); body && disciple) {
    disciple->setHasZhuangbei(!body->equipList.empty());
    disciple->setHasSkill(!body->skillList.empty());
    disciple->setHasXinfa(bool(body->xinfa));
  }
  placeGuideTargets();
  if (selected_) selected_->setSelect(true, true);
}

void DiziPlugInPanel::select(MsgLeftItem& box) {
  if (selected_ && selected_ != &box) selected_->setSelect(false);
  selected_ = &box;

  const auto body = cache().DicDiziPlugin.getValue(npcID_);
  showSwapButtons(box.slot().kind == SlotKind::Skill && body && !body->skillList.empty());
  if (npcID_ >= 1) {
    showsCombinations_ = false;
    list_->show(box.slot(), npcID_);
  }

  std::vector<int> points;
  for (const auto& [point, shown] : guideBoxes_) {
    if (boxes_[shown] == &box) points.push_back(point);
  }
  if (!points.empty()) GuideManager::getInstance().done(points);
  markShownView();
}

void DiziPlugInPanel::showSwapButtons(bool shown) {
  for (int position = 1; const auto& swap : swapButtons_) swap->setVisible(shown && selected_ != &skillBox(position++));
  allOn_->setVisible(!shown);
  allOff_->setVisible(!shown);
}

void DiziPlugInPanel::swapWith(int position) {
  const Action done = refresher(SlotKind::Skill, false);
  if (const auto own = selected_->item().skill) {
    DiziOutfit::moveSkill(npcID_, *own, position, done);
  } else if (const auto other = skillBox(position).item().skill) {
    DiziOutfit::moveSkill(npcID_, *other, selected_->slot().position, done);
  } else {
    RAlert::floatMsg(Lan::t(kNothingToSwap));
  }
}

void DiziPlugInPanel::changeAll(void (*request)(int npcID, Action done)) {
  request(npcID_, refresher(SlotKind::None, true));
}

Action DiziPlugInPanel::refresher(SlotKind change, bool fromEmpty) {
  return guard([=, this, npcID = npcID_] {
    if (npcID == npcID_) cache().showDizi({npcID, change, fromEmpty});
  });
}

void DiziPlugInPanel::showSideView(DiziEvents::SideView view) {
  if (const auto former = std::exchange(selected_, nullptr)) former->setSelect(false);
  for (const auto& swap : swapButtons_) swap->setVisible(false);
  showsCombinations_ = view == DiziEvents::SideView::Combinations;
  list_->hide();
  markShownView();
  cache().emit(DiziEvents::SHOW_DIZI_INFO_ZHUHE, view);
}
