/*
 * Lists the chances of the traits in four rows and flashes an effect over the tab while the offer
 * is complete. Each call to show rebuilds the rows, but the flashing goes on across calls: it
 * starts when the last slot is filled and stops when one is emptied.
 */
#include "view/scene/exchangeDizi/panel/TraitSharesView.h"

#include "core/Lan.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "platform/data/Strings.h"
#include "ui/movie/MovieBigImagesTexiao.h"
#include "ui/rtools/Icons.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/exchangeDizi/model/QiXiaInfo.h"
#include "view/ui/xiake/HeroParts.h"

namespace {

constexpr uint32_t kTextHint = 2001026;
constexpr auto kFirstFlash = 2s;
constexpr auto kBlinkTime = 3s;

constexpr Point kTabAt{0, 40};
constexpr Point kRowsAt{8, 58};
constexpr double kRowPitch = 45;
constexpr Point kHintIconAt{4, 258};
constexpr Point kHintAt{30, 254};
constexpr double kHintWidth = 265;

// One trait and its chance; blank for none.
class SpecialSkillItem : public RSprite {
 public:
  SpecialSkillItem(const Ref<CBigImages>& sheet, const QiXiaInfo::TraitShare& share) {
    // Trait 0 gets the second picture and no text. That covers padding rows as well as the share
    // of disciples without a trait, whose percentage is thus not shown.
    addPicture({}, sheet, share.trait != 0 ? "line_1" : "line_2");
    const auto trait = getTb<BuffTb>(share.trait);
    if (!trait) return;
    addChild(RTools::getBuffIconByIconId(trait->icon_id), {8, 4});
    addLabel({42, 5}, RTools::changeToHtmlTxt(trait->name()),
             {.color = HeroParts::kInk, .size = 21, .bold = true, .width = 165});
    addLabel({272, 5}, concat(share.percent, "%"), {.color = HeroParts::kInk, .size = 21, .align = TextAlign::Right});
  }
};

}  // namespace

TraitSharesView::TraitSharesView(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {
  addPicture({}, sheet_, "teji_title");
  addPicture(kTabAt, sheet_, "teji_tab");
  // Added between the tab and the rows, so the effect lies over the one and under the other.
  effect_ = addAt<RSprite>(kTabAt);
  rows_ = addAt<RSprite>(kRowsAt);
  addPicture(kHintIconAt, sheet_, "point_icon");
  addLabel(kHintAt, Lan::t(kTextHint), {.color = HeroParts::kInk, .size = 18, .width = kHintWidth, .wrap = true});
}

TraitSharesView::~TraitSharesView() = default;

void TraitSharesView::show(const QiXiaInfo& offer) {
  std::vector<QiXiaInfo::TraitShare> shares = offer.traitShares();
  // There is at most one share per slot, so this only pads: three shares get one blank row, and an
  // incomplete offer gets four.
  shares.resize(QiXiaInfo::kSlots);
  rows_->disposeChildren();
  for (int i = 0; i < QiXiaInfo::kSlots; ++i) rows_->addAt<SpecialSkillItem>({0, i * kRowPitch}, sheet_, shares[i]);

  if (!offer.isComplete()) {
    // The pending step goes first, or it would bring the effect back after the clearing.
    blink_.cancel();
    effect_->disposeChildren();
  } else if (effect_->numChildren() == 0) {
    // A refresh while the effect is up leaves the cycle alone; one during a dark phase starts it
    // over with the shorter first flash.
    blink(true, kFirstFlash);
  }
}

void TraitSharesView::blink(bool shown, Duration time) {
  // Both phases start from an empty layer, so effects do not stack.
  effect_->disposeChildren();
  if (shown) effect_->addChild(make<MovieBigImagesTexiao>("qixia", 0, 0, 0)->getRender());
  // Each step schedules its opposite: 2 seconds lit, 3 dark, 3 lit, and so on until show cancels
  // the pending step.
  blink_ = after(time, [this, shown] { blink(!shown, kBlinkTime); });
}
