/*
 * Lets the player fill the slots, shows the silver and experience that the choice is worth, and
 * sends it to be melted. openPick gets the list from the store; by hand it opens a chooser,
 * automatically it picks by MeltRules, and both ways end in confirm, which sets the selection, the
 * icons and the figures together. melt checks the selection and may ask a question before
 * sendMelt. The answer first updates the furnace, the silver and the store, and only then the
 * panel, as far as it still shows the same furnace and selection.
 */
#include "view/scene/supersuit/ronglu/CirclePanel_ronglu.h"

#include <algorithm>

#include "core/Lan.h"
#include "gpu/button/CButton3DEasy.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/base/RFilter.h"
#include "ui/message/RCircleLoading.h"
#include "ui/text/RTextField.h"
#include "view/scene/supersuit/SuperSuitScene.h"
#include "view/scene/supersuit/com/VisitInstance.h"
#include "view/scene/supersuit/model/HuoluData.h"
#include "view/scene/supersuit/model/SuperSuitDataManager.h"
#include "view/scene/supersuit/ronglu/Level3D.h"
#include "view/scene/supersuit/ronglu/LfInfo_ronglu.h"
#include "view/scene/supersuit/ronglu/MeltRules.h"
#include "view/scene/supersuit/ronglu/RongluShenjiAlert.h"
#include "view/scene/supersuit/zhuangbei/LfInfo_zhuangbei.h"

namespace {

enum Text { kNothingChosen = 1000003, kGained = 1000017, kLevelUp = 1000018, kAskPrecious = 1000036 };

constexpr char kPreciousKey[] = "show_red_suit_alert";
constexpr int kPreciousQuality = 5;
constexpr Point kBallCenter{302, 262};
constexpr Point kPoolFromCenter{12, -23};
constexpr double kLevelMiddle = 310;
constexpr double kLevelY = 56;
constexpr Point kBandAt{32, 330};
constexpr Point kFirstSlotAt{50, 343};
constexpr double kSlotPitch = 104;
constexpr int kSlots = 5;
constexpr double kIconSide = 68;
constexpr Point kAutoAt{470, 228};
// The figures' row stands clear of the band under the slots, and the melt button clear of the figures.
constexpr double kBelowBand = 3;
constexpr double kSilverX = 100;
constexpr double kExpX = 330;
constexpr double kMeltY = 517;

// Before the list has come this gives an empty vector, so callers need no check of their own.
std::vector<Ref<InfoMatterFDZS>> meltList() {
  const auto& kept = SuperSuitDataManager::getInstance().rlUpdateDic();
  return kept ? kept->valueList() : std::vector<Ref<InfoMatterFDZS>>();
}

// What the automatic pick takes of what is listed: the most that melt at once, in the order of choice.
std::vector<Ref<InfoMatterFDZS>> automaticPick() {
  std::vector<Ref<InfoMatterFDZS>> entries = meltList();
  MeltRules::sortForChoice(entries);
  // The list is only ever shortened here; resizing a shorter one upward would pad it with empty
  // Refs.
  if (std::ssize(entries) > MeltRules::kMostAtOnce) entries.resize(MeltRules::kMostAtOnce);
  return entries;
}

}  // namespace

CirclePanel_ronglu& CirclePanel_ronglu::getInstance() { return visitInstance<CirclePanel_ronglu>(); }

void CirclePanel_ronglu::init() {
  add<CImageTextture3D>(_atalas->texture("神兵炉升级/熔炉升级球"))->centerOn(kBallCenter);
  level_ = addAt<Level3D>({0, kLevelY}, _atalas);
  const auto band = addAt<CImageTextture3D>(kBandAt, _atalas->texture("神兵炉升级/墨底"));
  for (int slot = 0; slot < kSlots; ++slot) {
    const Point at = kFirstSlotAt + Point(slot * kSlotPitch, 0);
    const auto frame = addAt<CImageTextture3D>(at, _atalas->texture("神兵炉升级/熔炉iconBG84"));
    // Every slot's button opens the chooser for the whole selection, not for that slot alone.
    const auto button = add<CButton3DEasy>(_atalas, "神兵炉升级/熔炉icon加号", [this] { openPick(false); });
    button->setSize(kIconSide, kIconSide);
    button->centerOn(at + Point(frame->width() / 2, frame->height() / 2));
  }
  autoButton_ = addAt<CButton3DEasy>(kAutoAt, _atalas, "神兵炉升级/自动", [this] { openPick(true); });
  // The band's texture decides where the figures go: a band 100 high would put them at 330 + 100 +
  // 3 = 433.
  const double figuresY = band->y() + band->height() + kBelowBand;
  // The figures lie on the ring's pattern: a dark border lets them read there.
  const auto figure = [](uint32_t color) {
    return RTextField::label({}, "", {.color = color, .size = 30, .bold = true, .outline = RFilter::BORDER_BLACK});
  };
  silver_ = addAt<CText3D>({0, figuresY}, "0", figure(0xE60000));
  exp_ = addAt<CText3D>({0, figuresY}, "0", figure(0x00C800));
  // The labels and the coin sit on the middle of the figures' line.
  const double middle = figuresY + silver_->height() / 2;
  const auto silverLabel = add<CImageTextture3D>(_atalas->texture("神兵炉升级/消耗"));
  silverLabel->setPosition(kSilverX, middle - silverLabel->height() / 2);
  // The coin gets its y in the callback because centring it needs the picture's height.
  add<CImage3D>("assets/images/img/icon_silver_small.png", kSilverX + silverLabel->width() + 4, 0,
                [middle](CImage3D& coin) { coin.setY(middle - coin.height() / 2); })
      ->setMouseEnabled(false);
  // The figure starts 44 past the label, which leaves 40 for the coin after its gap of 4.
  silver_->setX(kSilverX + silverLabel->width() + 44);
  const auto expLabel = add<CImageTextture3D>(_atalas->texture("神兵炉升级/获得经验"));
  expLabel->setPosition(kExpX, middle - expLabel->height() / 2);
  exp_->setX(kExpX + expLabel->width() + 8);
  add<CButton3DEasy>(_atalas, "神兵炉升级/修炼", [this] { melt(); })->centerOn({kBallCenter.x, kMeltY});
}

void CirclePanel_ronglu::resetUIData() {
  if (!_data) return;
  showFurnace();
  emptySlots();
}

void CirclePanel_ronglu::showFurnace() {
  // The scene draws the pool, so it needs the point in design coordinates. It is worked out at the
  // first showing and reused until dispose.
  if (!poolPoint_) poolPoint_ = localToDesign(kPivot) + kPoolFromCenter;
  SuperSuitScene::getInstance().showPool(poolPoint_->x, poolPoint_->y, _data);
  level_->update(std::max(0, _data->furn_tb->level));
  // The width is known only after update. Level 12 is 2 * 60 + 114 = 234 wide, so x becomes 310 -
  // 117 = 193.
  level_->setX(kLevelMiddle - level_->fontW() / 2.0);
}

void CirclePanel_ronglu::emptySlots() {
  for (const auto& icon : icons_) icon->discard();
  icons_.clear();
  selection_.clear();
  silver_->setHtmlText("0");
  exp_->setHtmlText("0");
  // This must follow the clearing, since it compares the selection with the automatic pick.
  markAutomaticPick();
}

void CirclePanel_ronglu::markAutomaticPick() {
  // Once the slots show what the automatic pick takes, its button would only pick the same again. Before the list has
  // come, what it takes is not known.
  if (!autoButton_) return;
  const bool listed = SuperSuitDataManager::getInstance().rlUpdateDic().has_value();
  // The order counts too: the same entries in another order leave the button on. With an empty
  // list and empty slots both sides are equal, so it goes off.
  autoButton_->setMouseEnabled(!listed || selection_ != automaticPick(), InputOff::kChosen);
}

void CirclePanel_ronglu::hide() {
  CircleBase::hide();
  // The pool belongs to the scene, so hiding the circle alone would leave it on the screen.
  SuperSuitScene::getInstance().hidePool();
}

void CirclePanel_ronglu::openPick(bool automatic) {
  // The listener reads this when the list comes, so of two calls made while waiting the later one
  // decides.
  automatic_ = automatic;
  SuperSuitDataManager& data = SuperSuitDataManager::getInstance();
  // With a kept list the callback runs inside sendEvents below, so the listener has to be in place
  // first.
  listLoaded_ = listen(data, SuperSuitDataManager::kMeltListLoaded, [this] {
    // One announcement serves one opening. Left in place, the listener would pick again whenever
    // the list is next announced.
    listLoaded_.cancel();
    std::vector<Ref<InfoMatterFDZS>> entries = meltList();
    if (!automatic_) {
      make<RongluShenjiAlert>(entries, selection_, guard([this](const auto& picked) { confirm(picked); }));
      return;
    }
    confirm(automaticPick());
  });
  data.sendEvents(SuperSuitDataManager::FURNACESERVICE_MELTINIT, {playerId()});
}

// Replaces the whole selection rather than adding to it; an empty pick clears the slots and sets
// both figures to 0.
void CirclePanel_ronglu::confirm(const std::vector<Ref<InfoMatterFDZS>>& picked) {
  for (const auto& icon : icons_) icon->discard();
  icons_.clear();
  selection_ = picked;
  for (int slot = 0; const auto& entry : selection_) {
    // The third slot, number 2, has its centre at x = 50 + 208 + 42 = 300 and y = 343 + 42 = 385.
    const Point center = kFirstSlotAt + Point(slot++ * kSlotPitch + 42, 42);
    const std::string url = entry->matterTb ? entry->matterTb->icon_url() : std::string();
    const auto icon = add<CImage3D>(url, 0, 0, [center](CImage3D& image) {
      image.setSize(kIconSide, kIconSide);
      image.centerOn(center);
    });
    // The icon lies over the slot's button, and the mouse has to reach that button to open the
    // chooser again.
    icon->setMouseEnabled(false);
    icons_.push_back(icon);
  }
  const int exp = MeltRules::expOf(selection_);
  // Both figures are worked out here from the table rows; the real balances come with the answer
  // to the melt.
  silver_->setHtmlText(std::to_string(MeltRules::kSilverPerExp * exp));
  exp_->setHtmlText(std::to_string(exp));
  markAutomaticPick();
}

void CirclePanel_ronglu::melt() {
  if (selection_.empty()) return RAlert::floatMsg(Lan::t(kNothingChosen));
  if (!_data) return;
  // One entry with colors of 5 or more is enough to ask before melting.
  const bool precious =
      std::ranges::any_of(selection_, [](const auto& entry) { return entry->colors >= kPreciousQuality; });
  if (!precious) return sendMelt();
  RAlert::show(Lan::t(kAskPrecious), {.onOk = guard([this] { sendMelt(); }), .cancel = true, .key = kPreciousKey});
}

// The answer is applied to the furnace and the entries that were sent, whatever the circle shows by then.
void CirclePanel_ronglu::sendMelt() {
  // Checked again because the selection or the furnace can change while the question is open.
  if (selection_.empty() || !_data) return;
  const Ref<HuoluData> furnace = _data;
  const std::vector<Ref<InfoMatterFDZS>> sent = selection_;
  Value::List records;
  for (const auto& entry : sent) {
    records.push_back(Value::object({{"id", entry->id}, {"matter_type", entry->matter_type}}));
  }
  // This part touches the panel and is therefore guarded. The success handler below does not use
  // the panel itself, so the furnace, the silver and the list are updated even when the panel is
  // gone.
  const auto redraw = guard([this, furnace, sent](int gained, bool levelled) {
    RAlert::floatMsg(Lan::t(kGained, "#9933FF", furnace->name, "#5db10a", gained));
    if (levelled) RAlert::floatMsg(Lan::t(kLevelUp, "#9933FF", furnace->name, "#5db10a", furnace->furn_tb->level));
    LfInfo_ronglu::getInstance().reBindData();
    if (visitSlot<LfInfo_zhuangbei>()) LfInfo_zhuangbei::getInstance().reBindData();
    // The slots empty only while they still show what was melted.
    if (_data != furnace) return;
    showFurnace();
    // A selection made while the answer was on its way stays in the slots.
    if (selection_ == sent) emptySlots();
  });
  RCircleLoading::send(FURNACESERVICE_MELTING, {playerId(), furnace->furn_id, Value(std::move(records))},
                       {.success = [furnace, sent, redraw](const Value& content) {
                         // The gain has to be taken before furnace->exp is overwritten: from 120
                         // to 150 it is 30.
                         const int gained = content["cur_exp"].toInt() - furnace->exp;
                         const int next = content["up_furn_id"].toInt();
                         const bool levelled = next != furnace->furn_id;
                         if (levelled) {
                           furnace->furn_id = next;
                           // The row must change with the id before redraw runs, because the level
                           // shown and the message are read from it.
                           furnace->updateTb(next);
                         }
                         furnace->exp = content["cur_exp"].toInt();
                         UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_SILVER,
                                                                     content["cur_silver"].toNumber());
                         // The list is asked for once a visit, so melted entries have to leave it
                         // here or later picks would offer them again. It comes before redraw,
                         // which compares the slots with a fresh automatic pick.
                         for (const auto& entry : sent)
                           SuperSuitDataManager::getInstance().removeMelted(entry->index_id);
                         redraw(gained, levelled);
                       }});
}

void CirclePanel_ronglu::dispose() {
  CircleBase::dispose();
  level_.reset();
  icons_.clear();
  selection_.clear();
  silver_.reset();
  exp_.reset();
  autoButton_.reset();
  poolPoint_.reset();
  automatic_ = false;
  forgetInstance(this);
}
