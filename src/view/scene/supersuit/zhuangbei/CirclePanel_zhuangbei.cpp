/*
 * Runs the infusion slot from an empty state, through a chosen piece, to the server's answer and
 * back to empty. The chooser opens when the suit list has loaded and hands its piece to choose,
 * which fills the slot and compares the costs with what the player holds. infuse sends the piece
 * held in chosen_ with the furnace held in _data, and the answer updates the shared data managers
 * before the screen. Both chosen_ and _data can change while a request is under way, so the answer
 * works on its own copies.
 */
#include "view/scene/supersuit/zhuangbei/CirclePanel_zhuangbei.h"
#include "platform/data/Strings.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "gpu/button/CButton3DEasy.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImage3DCacheUpdate.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "model/item/InfoForgeMatter.h"
#include "ui/base/RFilter.h"
#include "ui/message/RCircleLoading.h"
#include "ui/text/RTextField.h"
#include "view/scene/supersuit/alert/JiazhuOkAlert.h"
#include "view/scene/supersuit/alert/ZhuangbeiJiazhuAlert.h"
#include "view/scene/supersuit/com/VisitInstance.h"
#include "view/scene/supersuit/model/HuoluData.h"
#include "view/scene/supersuit/model/StoneDataManger.h"
#include "view/scene/supersuit/model/SuperSuitDataManager.h"

namespace {

enum Text { kAmberShort = 1000021, kLevelNeed = 1000022, kSilverShort = 31072 };

constexpr char kSilverIcon[] = "assets/images/img/icon_silver_small.png";
constexpr char kMet[] = "#ffea00";
constexpr char kShort[] = "#E60000";
constexpr uint32_t kCostColor = 0xFFEA00;
constexpr uint32_t kHintColor = 0xFFF1D4;

constexpr double kMiddle = 302;
constexpr Point kSlotCenter{302, 215};
constexpr double kIconSide = 85;
constexpr Point kChangeAt{372, 250};
constexpr double kNameY = 62;
// Where the screen leaves room above the ring, the name stands there, clear of the ring's top band and marks that it
// covered; a long one is set smaller, short of the buttons in the screen's corner. On a short screen it stays over the
// band, bordered in dark so that it reads over the marks, and narrower: the piece's ribbon in the screen's corner
// reaches down beside the band.
constexpr double kRingTop = 12, kNameGap = 4, kScreenMargin = 4, kNameRoom = 560, kBandRoom = 330;
constexpr double kNoticeY = 345;
constexpr double kLevelY = 340;
constexpr Point kCostsAt{150, 318};
constexpr double kCostRowGap = 46;
constexpr double kInfuseY = 470;
constexpr double kAmberScale = 0.55;
constexpr Duration kGlowPass = 250ms;
constexpr int kGlowPasses = 10;

// Wraps a figure in the yellow of a cost that is covered or the red of one that is not.
std::string inColor(const std::string& text, bool met) {
  return concat("<font color='", met ? kMet : kShort, "'>", text, "</font>");
}

}  // namespace

CirclePanel_zhuangbei& CirclePanel_zhuangbei::getInstance() { return visitInstance<CirclePanel_zhuangbei>(); }

void CirclePanel_zhuangbei::init() {
  slot_ = add<CImageTextture3D>(_atalas->texture("装备加注/加铸未装备"));
  slot_->centerOn(kSlotCenter);
  glow_ = add<CImageTextture3D>(_atalas->texture("装备加注/加铸已装备发光"));
  glow_->centerOn(kSlotCenter);
  glow_->setAlpha(0);
  add_ = add<CButton3DEasy>(_atalas, "神兵炉升级/熔炉icon加号", [this] { openChooser(); });
  add_->setSize(kIconSide, kIconSide);
  add_->centerOn(kSlotCenter);
  change_ = addAt<CButton3DEasy>(kChangeAt, _atalas, "装备加注/更换按钮0", [this] { openChooser(); });

  costs_ = addAt<CSprite3D>(kCostsAt, false);
  costs_->addAt<CImageTextture3D>({0, 4}, _atalas->texture("装备加注/加注消耗"));
  amberIcon_ = costs_->addAt<CImage3DCacheUpdate>({110, 0});
  amberIcon_->setScale(kAmberScale);
  // The pale figures and hints lie on the ring's light middle: a dark border lets them read there.
  const auto onLight = [](uint32_t color, double size, bool bold) {
    return RTextField::label({}, "", {.color = color, .size = size, .bold = bold, .outline = RFilter::BORDER_BLACK});
  };
  amberCost_ = costs_->addAt<CText3D>({160, 2}, "", onLight(kCostColor, 30, true));
  amberShort_ = costs_->addAt<CText3D>({160, 36}, Lan::t(kAmberShort), onLight(kHintColor, 24, false));
  const auto silverIcon = costs_->addAt<CImage3D>({110, kCostRowGap + 22}, kSilverIcon);
  silverIcon->setMouseEnabled(false);
  silverCost_ = costs_->addAt<CText3D>({160, kCostRowGap + 24}, "", onLight(kCostColor, 30, true));
  silverShort_ = costs_->addAt<CText3D>({160, kCostRowGap + 58}, concat("(", Lan::t(kSilverShort), ")"),
                                        onLight(kHintColor, 24, false));

  levelNeed_ = add<CText3D>("", onLight(kHintColor, 28, true));
  // The room for a name is fixed when its field is made, so there are two fields, 560 wide for
  // above the ring and 330 for the band. choose fills one and empties the other.
  const auto nameIn = [this](double room) {
    return add<CText3D>(
        "",
        RTextField::label(
            {}, "", {.color = 0xFFFFFF, .size = 54, .bold = true, .width = room, .outline = RFilter::BORDER_BLACK}));
  };
  aboveName_ = nameIn(kNameRoom);
  bandName_ = nameIn(kBandRoom);
  notice_ = add<CImageTextture3D>(_atalas->texture("装备加注/点击鲁中装备"));
  notice_->centerOn({kMiddle, kNoticeY});
  infuse_ = add<CButton3DEasy>(_atalas, "装备加注/加注", [this] { infuse(); });
  infuse_->centerOn({kMiddle, kInfuseY});
  infuse_->setEnabled(chosen_ != nullptr);
}

void CirclePanel_zhuangbei::resetUIData() { emptySlot(); }

// Brings back the look of a circle without a piece, both on a reset and after an infusion. The
// icon is checked because no piece may have been chosen yet; the other children must already have
// been made by init.
void CirclePanel_zhuangbei::emptySlot() {
  chosen_.reset();
  // With no piece chosen there is nothing to infuse.
  if (infuse_) infuse_->setEnabled(false);
  if (icon_) icon_->discard();
  icon_.reset();
  slot_->showTexture(_atalas->texture("装备加注/加铸未装备"));
  add_->setVisible(true);
  change_->setVisible(false);
  costs_->setVisible(false);
  notice_->setVisible(true);
  levelNeed_->setVisible(false);
  aboveName_->setHtmlText("");
  bandName_->setHtmlText("");
}

void CirclePanel_zhuangbei::openChooser() {
  if (!_data) return;
  SuperSuitDataManager& data = SuperSuitDataManager::getInstance();
  // The listener is in place before the request goes out, so the answer cannot be missed. It
  // cancels itself at the first event, or a later load of the same list would open another
  // chooser.
  listLoaded_ = listen(data, SuperSuitDataManager::kSuitListLoaded, [this, &data] {
    listLoaded_.cancel();
    make<ZhuangbeiJiazhuAlert>(data.zhuangbeiList(),
                               guard([this](const Ref<InfoForgeMatter>& piece) { choose(piece); }));
  });
  data.sendEvents(SuperSuitDataManager::FURNACESERVICE_SUITINIT, {playerId(), _data->furn_id});
}

// Fills the slot for a piece, replacing any earlier one; without a piece or a furnace the slot
// stays as it was.
void CirclePanel_zhuangbei::choose(const Ref<InfoForgeMatter>& piece) {
  if (!piece || !_data) return;
  chosen_ = piece;
  infuse_->setEnabled(true);
  if (icon_) icon_->discard();
  // A piece without an item row gets one made from an empty value, so the reads of icon, type,
  // level and name below need no checks of their own.
  const Ref<MatterTb> row = piece->matterTb ? piece->matterTb : make<MatterTb>(Value());
  icon_ = add<CImage3D>(row->icon_url(), 0, 0, [](CImage3D& icon) {
    icon.setSize(kIconSide, kIconSide);
    icon.centerOn(kSlotCenter);
  });
  icon_->setMouseEnabled(false);
  add_->setVisible(false);
  notice_->setVisible(false);
  slot_->showTexture(_atalas->texture("装备加注/加铸已装备"));
  change_->setVisible(true);
  change_->bringToFront();

  const int kind = row->type;
  // Reaching a need exactly is enough: a furnace of level 30 meets a need of 30, and the silver
  // and amber tests below treat equality the same way.
  const bool levelMet = _data->furn_tb->level >= row->need_user_npc_level;
  const bool silverMet = UserDataManager::getInstance().silver >= piece->furn_silver;
  // The amber is looked up by the furnace's node together with the piece's type, so the same piece
  // can be covered in one furnace and short in another.
  const bool amberMet =
      piece->furn_blood <= StoneDataManger::getInstance().getValue(StoneDataManger::amberKey(_data->node, kind));
  silverCost_->setHtmlText(inColor(RTools::numToWan(piece->furn_silver), silverMet));
  amberCost_->setHtmlText(inColor(std::to_string(piece->furn_blood), amberMet));

  const std::string name = concat("<font color='", RTools::getHTMLColor(piece->colors), "'>", row->name(), "</font>");
  aboveName_->setHtmlText(name);
  // The text has to be set before this, as its height decides the place. A name 60 high gets 12 -
  // 4 - 60 = -52, with its foot 4 above the ring's top.
  const double above = kRingTop - kNameGap - aboveName_->textHeight();
  // Finds where the circle's top edge lies on the screen by taking the pivot off its position.
  // With the name at -52, the edge must be at 56 or lower down to keep the margin of 4. Without a
  // parent the edge counts as 0, which leaves no room above, so the name goes on the band.
  const double screenTop = parent() ? parent()->localToDesign({x() - kPivot.x, y() - kPivot.y}).y : 0;
  const bool roomAbove = screenTop + above >= kScreenMargin;
  if (roomAbove) {
    bandName_->setHtmlText("");
    // The name is centred by its measured width: one 200 wide starts at 302 - 100 = 202.
    aboveName_->setPosition(kMiddle - aboveName_->textWidth() / 2, above);
  } else {
    aboveName_->setHtmlText("");
    bandName_->setHtmlText(name);
    bandName_->setPosition(kMiddle - bandName_->textWidth() / 2, kNameY);
  }
  levelNeed_->setHtmlText(Lan::t(kLevelNeed, row->need_user_npc_level));
  levelNeed_->setPosition(kMiddle - levelNeed_->textWidth() / 2, kLevelY);
  // The level note and the costs share the same area, so just one of them shows. The two shortage
  // hints are children of costs_ and vanish with it, whatever their own setting.
  levelNeed_->setVisible(!levelMet);
  costs_->setVisible(levelMet);
  silverShort_->setVisible(!silverMet);
  amberShort_->setVisible(!amberMet);
  amberIcon_->update(concat("assets/images/ui/supersuit/resourse/stone_", _data->node, "_", kind, ".png"));
  flashGlow();
}

// A glow still running from the piece before is stopped first, or two tweens would drive the same
// alpha. Bringing the glow to the front puts it over the icon just added.
void CirclePanel_zhuangbei::flashGlow() {
  glowTween_.cancel();
  glow_->setAlpha(0);
  glow_->bringToFront();
  // Nine repeats after the first pass make ten passes of 250 ms, 2.5 seconds in all. As they
  // alternate up and down, an even number ends with the glow dark again.
  glowTween_ = tween(glow_, kGlowPass, {.alpha = 1}, {.repeat = kGlowPasses - 1, .yoyo = true});
}

void CirclePanel_zhuangbei::infuse() {
  if (!chosen_ || !_data) return;
  // The server's answer is applied to the piece and the furnace that were sent, whatever the slot shows by then.
  const Ref<InfoForgeMatter> piece = chosen_;
  const Ref<HuoluData> furnace = _data;
  const auto showResult = guard([this, piece, furnace] {
    // If the player has since chosen another piece or furnace, the result stays unshown, since
    // emptying the slot would throw away the newer choice.
    if (chosen_ != piece || _data != furnace) return;
    make<JiazhuOkAlert>(furnace, piece);
    emptySlot();
  });
  RCircleLoading::send(FURNACESERVICE_GETSUIT, {playerId(), piece->id, furnace->furn_id, furnace->node},
                       {.success = [piece, showResult](const Value& content) {
                         // The bookkeeping does not use the panel, so it runs outside the guarded
                         // part. The balances are the server's totals and replace the held ones
                         // instead of being subtracted from them. The amber's key is also built
                         // from the answer, and the result comes last, when the managers already
                         // hold the new state.
                         SuperSuitDataManager::getInstance().removeEquip(piece->id);
                         UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_SILVER,
                                                                     content["bal_silver"].toNumber());
                         StoneDataManger::getInstance().updateSingle(
                             StoneDataManger::amberKey(content["furn_type"].toInt(), content["type"].toInt()),
                             content["bal_blood"].toInt());
                         showResult();
                       }});
}

void CirclePanel_zhuangbei::dispose() {
  // The glow is stopped while its target still exists, before the base class and the resets below
  // take the children away.
  glowTween_.cancel();
  CircleBase::dispose();
  chosen_.reset();
  slot_.reset();
  glow_.reset();
  add_.reset();
  change_.reset();
  icon_.reset();
  costs_.reset();
  amberIcon_.reset();
  amberCost_.reset();
  amberShort_.reset();
  silverCost_.reset();
  silverShort_.reset();
  levelNeed_.reset();
  aboveName_.reset();
  bandName_.reset();
  notice_.reset();
  infuse_.reset();
  forgetInstance(this);
}
