#include "view/ui/dizi/role/MsgRtList.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "platform/display/Bitmap.h"
#include "ui/list/RowEntrance.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "view/guide/GuideManager.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/role/DiziOutfit.h"
#include "view/ui/dizi/role/rows/MsgEquipBar.h"
#include "view/ui/dizi/role/rows/MsgSkillBar.h"
#include "view/ui/dizi/role/rows/MsgXinfaBar.h"

namespace {

constexpr Point kListAt{7, 12};
constexpr Size kListSize{385, 530};
constexpr int kRowPitch = 112;
constexpr int kSlidingRows = 5;
constexpr double kSlideDistance = 400;

struct Source {
  DiziList list;
  EventType<> loaded;
  int noItemsText;
};

// In the order of SlotKind.
constexpr Source kSources[] = {{DiziList::Equips, DiziEvents::DATA_EQUIPLIST_LOADED, 21050},
                               {DiziList::Xinfas, DiziEvents::DATA_XINFALIST_LOADED, 21089},
                               {DiziList::Skills, DiziEvents::DATA_SKILLLIST_LOADED, 21051}};

const Source& sourceOf(SlotKind kind) { return kSources[static_cast<int>(kind)]; }

// The arrow comes down onto the left of a row's button. Beside the button the bubble would hide the row's name and
// figures, and below it the next row; above it, slid to the left, it stands on the row before's badges, clear of its
// icon, name and button, or on the strip above the list.
constexpr Point kFirstButton{kListAt.x + 300, kListAt.y + MsgBar::kButtonAt.y + 6};
constexpr int kGearPoint = 200204;
// The skill steps show the Equip of the first free skill, the row after the slot's own: the rows that the tutorial's
// table names stood where the slot's skill or nothing stood, once the slots the steps fill were no longer those it
// meant.
const std::vector<int> kSkillPoints{200604, 300704, 300706, 201904, 201906, 201908};
// Their arrow ends near the button's left end: from a bubble above the list, past the slot's own row, it runs down
// between that row's name and its Remove, across neither.
constexpr Point kFirstSkillButton{kListAt.x + MsgBar::kButtonAt.x + 12, kFirstButton.y};

}  // namespace

MsgRtList::MsgRtList() : RSprite(true) { hide(); }

void MsgRtList::show(const DiziSlot& slot, int npcID) {
  slot_ = slot;
  npcID_ = npcID;
  setVisible(true);
  if (!scroller_) build();
  DiziDataManager::getInstance().startInitData(sourceOf(slot.kind).list);
}

void MsgRtList::build() {
  addImage({}, "assets/images/ui/nowDizi/bg_rt2.swf");
  backgrounds_ = MsgBar::Backgrounds::draw();
  rows_ = make<RSprite>(true);
  scroller_ = addAt<SVSimpleScroll>(kListAt, kListSize.width, kListSize.height, rows_, 0, true);

  noItems_ = addAt<RSprite>({16, 150});
  noItems_->addPicture({}, diziSheet(), "role/msg/bg_tips")->setScale(0.85);
  noItemsText_ = noItems_->addLabel(
      {33, 60}, "",
      {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = 300, .align = TextAlign::Center, .wrap = true});
  noItems_->setVisible(false);

  for (const Source& source : kSources) {
    listen(DiziDataManager::getInstance(), source.loaded, [this, &source] {
      if (&source == &sourceOf(slot_.kind)) redraw();
    });
  }
  GuideManager::getInstance().registerTargets(
      *this, {{this, kGearPoint / 100, kGearPoint, kFirstButton, GuideDirection::Down}});
}

void MsgRtList::placeSkillTargets(const SlotChoices& choices, const std::vector<SlotItem>& items) {
  GuideManager& guide = GuideManager::getInstance();
  const size_t firstFree = choices.current ? 1 : 0;
  // A skill learnt here drops the slot's own: only one that ranks above it is offered.
  const bool offered = bool(choices.strongerSkill());
  if (!offered) {
    for (const int point : kSkillPoints) guide.withdraw(point, *this);
    return;
  }
  const Point tip = kFirstSkillButton + Point(0, static_cast<double>(firstFree) * kRowPitch);
  std::vector<InfoGuideSingleData> targets;
  for (const int point : kSkillPoints) targets.push_back({this, point / 100, point, tip, GuideDirection::Down});
  guide.registerTargets(*this, targets);
}

void MsgRtList::redraw() {
  if (std::exchange(rowKind_, slot_.kind) != slot_.kind) rows_->discardChildren();
  const SlotChoices choices(npcID_, slot_);
  const std::vector<SlotItem> items = choices.list();
  const int count = static_cast<int>(items.size());
  while (rows_->numChildren() < count) rows_->addChild(makeRow());

  for (int i = 0; i < rows_->numChildren(); ++i) {
    const auto row = rows_->childAt(i).as<MsgBar>();
    Tween::kill(row);
    row->setPosition(0, i * kRowPitch);
    row->setVisible(i < count);
    if (i >= count) continue;
    row->update(items[i], choices);
    if (slides_ && i < kSlidingRows) slideRowIn(*row, i, kSlideDistance);
  }
  scroller_->updateContentHeight(count * kRowPitch, SVSimpleScroll::kStart, false);
  noItems_->setVisible(count == 0);
  noItemsText_->setHtml(Lan::t(sourceOf(slot_.kind).noItemsText));
  placeSkillTargets(choices, items);
}

Ref<MsgBar> MsgRtList::makeRow() {
  const MsgBar::Handler onButton = [this](const SlotItem& item, bool worn) { use(item, worn); };
  if (slot_.kind == SlotKind::Gear) return make<MsgEquipBar>(backgrounds_, onButton);
  if (slot_.kind == SlotKind::Skill) return make<MsgSkillBar>(backgrounds_, onButton);
  return make<MsgXinfaBar>(backgrounds_, onButton);
}

void MsgRtList::use(const SlotItem& item, bool worn) {
  // Rows left over from another kind of slot, whose list has failed to load, are not for this one.
  if (rowKind_ != slot_.kind || !DiziDataManager::getInstance().DicDizis.contain(npcID_)) return;
  const int position = worn ? 0 : slot_.position;
  const Action done = guard([this, npcID = npcID_, kind = slot_.kind] { announceChange(npcID, kind); });
  if (item.equip) {
    DiziOutfit::setEquip(npcID_, *item.equip, position, done);
    if (!worn) GuideManager::getInstance().done({kGearPoint});
  } else if (item.skill) {
    DiziOutfit::setSkill(npcID_, *item.skill, position, done);
    GuideManager::getInstance().done(worn ? std::vector<int>{} : kSkillPoints);
  } else {
    DiziOutfit::setXinfa(npcID_, *item.xinfa, !worn, done);
  }
}

// The slot panel answers by selecting its slot again, which redraws this list in place.
void MsgRtList::announceChange(int npcID, SlotKind kind) {
  DiziDataManager& cache = DiziDataManager::getInstance();
  if (cache.currNpcID != npcID) return;
  slides_ = false;
  cache.showDizi({npcID, kind, false});
  slides_ = true;
}
