/*
 * Runs one synthesis from choice to result. choose() sets the matter stone in kind_, synthesise()
 * takes the payment from LfInfo_jingpo and asks first when it is gold, and send() makes the
 * request. The answer goes through book(), which writes the balances into the shared managers and
 * derives what was gained and spent, and then to showOutcome(), which reads the counts back from
 * there. slots_, lines_ and counters_ are filled by init() and indexed by kind, so init() has to
 * run before choose() or refreshCounters().
 */
#include "view/scene/supersuit/jingpo/CirclePanel_jingpo.h"

#include "core/Lan.h"
#include "gpu/base/CMouseEvent3D.h"
#include "gpu/button/CButton3DEasy.h"
#include "gpu/digits/CBmpNumEasy3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImage3DCacheUpdate.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"
#include "ui/text/RTextField.h"
#include "view/scene/supersuit/com/VisitInstance.h"
#include "view/scene/supersuit/jingpo/HechengEffect.h"
#include "view/scene/supersuit/jingpo/LfInfo_jingpo.h"
#include "view/scene/supersuit/jingpo/RongluLine.h"
#include "view/scene/supersuit/jingpo/StoneFuseEffect.h"
#include "view/scene/supersuit/model/HuoluData.h"
#include "view/scene/supersuit/model/StoneDataManger.h"
#include "view/scene/supersuit/model/SuperSuitDataManager.h"

namespace {

// kFirstDescription and kFirstFailure each start a run of three texts, one per matter stone: kind
// 2 takes 1000012 and 1000015.
enum Text {
  kMade = 1000002,
  kFirstDescription = 1000011,
  kFirstFailure = 1000014,
  kAskGold = 1000019,
  kSilverSpent = 1000037
};

constexpr char kGoldKey[] = "supersuit_jingpo";
constexpr Point kCenterAt{232, 92};  // The product's frame.
constexpr double kProductSide = 80;
// Beneath the product, on the light middle of the circle.
constexpr Point kDescriptionAt{182, 240};
constexpr double kDescriptionWidth = 240;
constexpr Point kFurnaceFrameAt{60, 150};
constexpr double kFurnaceIconScale = 0.8;
constexpr double kFirstSlotX = 130;
constexpr double kSlotPitch = 130;
constexpr double kSlotY = 398;
constexpr double kMatterIconSide = 68;
// The lines stand between the slots and the product's text.
constexpr double kLinesY = 334;
constexpr double kCounterDown = 60;
constexpr double kCounterAboveFoot = 8;  // The frame's border: the count ends on the stone's picture.
constexpr double kButtonY = 522;
constexpr Point kEffectAt{310, 185};

constexpr const char* kMatterIcons[] = {"assets/images/icon/equipments/6800007.png",
                                        "assets/images/icon/equipments/6800008.png",
                                        "assets/images/icon/equipments/6800009.png"};

// Kind 0 is the furnace's own stone and 1 to 3 are the ambers it makes: node 2 with kind 3 gives
// stone_2_3.png.
std::string productOf(int node, int kind) {
  return concat("assets/images/ui/supersuit/resourse/stone_", node, "_", kind, ".png");
}

}  // namespace

// What an answer changed, for the circle to tell.
struct SynthesisOutcome {
  bool made = false;
  std::string amber;  // The key of the amber made.
  int gained = 0;
  // The spent amounts are the old balance less the new one; both stone amounts stay 0 when the
  // answer carries no cost.
  int furnaceSpent = 0;
  int matterSpent = 0;
  double silverSpent = 0;
};

namespace {

// The balances are booked whether or not the circle still shows, since they have been paid for.
SynthesisOutcome book(const Value& content) {
  UserDataManager& user = UserDataManager::getInstance();
  // Read before the update below overwrites it: 5000 before and 4800 after make silverSpent 200.
  const double silverBefore = user.getSingle(UserDataManager::TYPE_SILVER);
  user.updateSingle(UserDataManager::TYPE_SILVER, content["user_silver"].toNumber());
  user.updateSingle(UserDataManager::TYPE_GOLD, content["user_gold"].toNumber());
  StoneDataManger& stones = StoneDataManger::getInstance();
  stones.updateSingle(StoneDataManger::SHENFU, content["user_shenfu"].toInt());

  SynthesisOutcome outcome{.made = content["status"].toInt() == 1,
                           .silverSpent = silverBefore - user.getSingle(UserDataManager::TYPE_SILVER)};
  if (const Value& made = content["get_stone"]; !made.isNull()) {
    outcome.amber = StoneDataManger::amberKey(made["furn_type"].toInt(), made["matter_type"].toInt());
    // The answer holds the new total, not the gain, so the stored count is subtracted before it is
    // replaced: 3 in store and 5 in the answer mean 2 gained.
    outcome.gained = made["new_stone_num"].toInt() - stones.getValue(outcome.amber);
    stones.updateSingle(outcome.amber, made["new_stone_num"].toInt());
  }
  // An id outside the stones counts nothing spent.
  const auto spend = [&stones](const Value& balance) {
    const std::string key = StoneDataManger::keyOfStone(balance["sys_matter_id"].toInt());
    if (key.empty()) return 0;
    const int spent = stones.getValue(key) - balance["num"].toInt();
    stones.updateSingle(key, balance["num"].toInt());
    return spent;
  };
  if (const Value& cost = content["cost_stone"]; !cost.isNull()) {
    outcome.furnaceSpent = spend(cost["furn_stone"]);
    outcome.matterSpent = spend(cost["matter_stone"]);
  }
  return outcome;
}

}  // namespace

CirclePanel_jingpo& CirclePanel_jingpo::getInstance() { return visitInstance<CirclePanel_jingpo>(); }

void CirclePanel_jingpo::init() {
  const auto center = addAt<CImageTextture3D>(kCenterAt, _atalas->texture("晶珀合成/中间icon"));
  const Point middle = kCenterAt + Point(center->width() / 2, center->height() / 2);
  // The middle is copied into the callback, which may run after init() has returned.
  product_ = add<CImage3DCacheUpdate>("", [middle](CImage3DCacheUpdate& icon) {
    icon.setSize(kProductSide, kProductSide);
    icon.centerOn(middle);
  });
  product_->setMouseEnabled(false);
  description_ = addAt<CText3D>(
      kDescriptionAt, "",
      RTextField::label({}, "",
                        {.color = 0x530E06, .size = 22, .bold = true, .width = kDescriptionWidth, .wrap = true}));

  const auto frame = addAt<CImageTextture3D>(kFurnaceFrameAt, _atalas->texture("晶珀合成/原破石iconBG2"));
  furnaceStone_ = addAt<CImage3DCacheUpdate>(kFurnaceFrameAt + Point(10, 10));
  furnaceStone_->setScale(kFurnaceIconScale);
  furnaceStone_->setMouseEnabled(false);
  addAt<CImageTextture3D>(kFurnaceFrameAt + Point(-5, frame->height() + 2), _atalas->texture("晶珀合成/原破石"));

  const auto dark = add<CImageTextture3D>(_atalas->texture("晶珀合成/线切黑"));
  // The slots' middles lie at x 130, 260 and 390, so the dark picture is centred on the second.
  dark->centerOn({kFirstSlotX + kSlotPitch, kLinesY});
  for (int kind = 1; kind <= 3; ++kind) {
    const auto line = add<RongluLine>(_atalas->texture(concat("晶珀合成/线切亮", kind)));
    line->centerOn({kFirstSlotX + (kind - 1) * kSlotPitch, kLinesY + line->height() / 2});
    lines_.push_back(line);
  }
  // The furnace's counter goes in first, so counters_[kind] belongs to the matter stone of that
  // kind, while slots_ and lines_ are read at kind - 1.
  counters_.push_back(addAt<CBmpNumEasy3D>(kFurnaceFrameAt + Point(0, kCounterDown), 0, 1));
  for (int kind = 1; kind <= 3; ++kind) {
    const auto slot = add<CImageTextture3D>(_atalas->texture("神兵炉升级/熔炉iconBG84"), true);
    slot->centerOn({kFirstSlotX + (kind - 1) * kSlotPitch, kSlotY});
    const Point slotMiddle = slot->position() + Point(slot->width() / 2, slot->height() / 2);
    const auto icon = add<CImage3D>(kMatterIcons[kind - 1], 0, 0, [slotMiddle](CImage3D& image) {
      image.setSize(kMatterIconSide, kMatterIconSide);
      image.centerOn(slotMiddle);
    });
    icon->setMouseEnabled(false);
    const auto label = add<CImageTextture3D>(_atalas->texture("晶珀合成/晶石"));
    label->centerOn(slotMiddle + Point(0, slot->height() / 2 + 16));
    CMouseEvent3D::addMouseEvent(*this, slot, CMouseEvent3D::MouseEvent_Down, [this, kind] { choose(kind); });
    slots_.push_back(slot);
    // The count stands in the slot's lower corner, within its frame, which takes the taps.
    const auto counter = addAt<CBmpNumEasy3D>(slot->position(), 0, 1);
    counter->setY(slot->y() + slot->height() - counter->height() - kCounterAboveFoot);
    counters_.push_back(counter);
  }
  selection_ = add<CImageTextture3D>(_atalas->texture("晶珀合成/选中"));
  for (const auto& counter : counters_) counter->setMouseEnabled(false);
  add<CButton3DEasy>(_atalas, "晶珀合成/合成0", [this] { synthesise(); })->centerOn({302, kButtonY});
}

// Puts the circle on the current furnace and back to the first matter stone. choose() does not
// touch the counts, so they are refreshed separately.
void CirclePanel_jingpo::resetUIData() {
  if (!_data) return;
  furnaceStone_->update(productOf(_data->node, 0));
  choose(1);
  refreshCounters();
}

// The kind must be 1 to 3, as it indexes slots_ and lines_ unchecked. kind_ is what send() will
// ask for, so the selection mark, product, text and lit line all change with it.
void CirclePanel_jingpo::choose(int kind) {
  if (!_data) return;
  kind_ = kind;
  const auto& slot = slots_[kind - 1];
  selection_->centerOn(slot->position() + Point(slot->width() / 2, slot->height() / 2));
  product_->update(productOf(_data->node, kind));
  description_->setHtmlText(Lan::t(kFirstDescription + kind - 1, "#9933FF", _data->name, "#ffea00", _data->name));
  for (int each = 1; each <= 3; ++each) {
    each == kind ? lines_[each - 1]->show() : lines_[each - 1]->hide();
  }
}

// Each count ends at the right edge of its frame's picture, however wide its digits are drawn.
void CirclePanel_jingpo::refreshCounters() {
  if (!_data) return;
  const StoneDataManger& stones = StoneDataManger::getInstance();
  const auto place = [](CBmpNumEasy3D& counter, int count, double rightEdge) {
    counter.update(count);
    counter.setX(rightEdge - counter.width());
  };
  // A furnace stone is kept under its node and the matter stones under 5 to 7, so kind 2 reads key
  // 6. The right edge here is 60 + 10 + 64 = 134; digits 30 wide start at 104.
  place(*counters_[0], stones.getValue(std::to_string(_data->node)), kFurnaceFrameAt.x + 10 + 64);
  for (int kind = 1; kind <= 3; ++kind) {
    place(*counters_[kind], stones.getValue(std::to_string(4 + kind)), slots_[kind - 1]->x() + 74);
  }
}

void CirclePanel_jingpo::synthesise() {
  if (!_atalas || !_data) return;
  const int payment = LfInfo_jingpo::getInstance().costType();
  if (payment != LfInfo_jingpo::kGold) return send(payment);
  // The price list follows the payments but counts from 0, so entry 1 is gold's.
  const int gold = SuperSuitDataManager::getInstance().get_blood_cost()[1]["key"].toInt();
  RAlert::showGold(Lan::t(kAskGold), gold, guard([this] { send(LfInfo_jingpo::kGold); }), kGoldKey);
}

void CirclePanel_jingpo::send(int payment) {
  const Ref<HuoluData> furnace = _data;
  // Copied now because kind_ may change before the answer comes, and the effect and texts must
  // tell of the kind that was sent.
  const int kind = kind_;
  // Only the display goes through guard(); the success handler does not use this object itself, so
  // book() runs apart from it.
  const auto show = guard([this, kind](const SynthesisOutcome& outcome) { showOutcome(outcome, kind); });
  RCircleLoading::send(FURNACESERVICE_GETBLOODAMBER, {playerId(), furnace->node, kind, payment},
                       {.success = [show](const Value& content) {
                         // A synthesis paid in silver asks nothing first: its price is said as it is paid.
                         const SynthesisOutcome outcome = book(content);
                         show(outcome);
                         if (outcome.silverSpent > 0)
                           RAlert::floatMsg(Lan::t(kSilverSpent, static_cast<long long>(outcome.silverSpent)));
                       }});
}

void CirclePanel_jingpo::showOutcome(const SynthesisOutcome& outcome, int kind) {
  // Checked again here because the answer arrives later, when the panel may have been disposed or
  // left without a furnace.
  if (!_atalas || !_data) return;
  refreshCounters();
  Sprite& holder = *this;
  if (outcome.made) {
    // comPoint() is a design-space point, while the effect becomes a child of this circle and
    // needs local coordinates.
    const Point to = designToLocal(LfInfo_jingpo::getInstance().comPoint(kind));
    // Both effects attach themselves to the holder in their constructors, so the references
    // returned need not be kept.
    make<StoneFuseEffect>(holder, productOf(_data->node, kind), product_->position(), to);
    make<HechengEffect>(kind, holder, kEffectAt.x, kEffectAt.y, true);
    RAlert::floatMsg(Lan::t(kMade, "#9933FF", StoneDataManger::getStoneName(outcome.amber), "#5db10a", outcome.gained));
    return;
  }
  make<HechengEffect>(kind, holder, kEffectAt.x, kEffectAt.y, false);
  // The losses of both stones are those that book() worked out; kind 3 takes text 1000016.
  RAlert::floatMsg(Lan::t(kFirstFailure + kind - 1, "#9933FF", _data->name, "#E60000", outcome.furnaceSpent, "#E60000",
                          outcome.matterSpent));
}

// Drops the references taken in init() once the base has done its own disposal. The lists are
// cleared because init() appends to them. forgetInstance() comes last, as it may release the last
// reference to this object.
void CirclePanel_jingpo::dispose() {
  CircleBase::dispose();
  kind_ = 1;
  product_.reset();
  description_.reset();
  furnaceStone_.reset();
  selection_.reset();
  slots_.clear();
  lines_.clear();
  counters_.clear();
  forgetInstance(this);
}
