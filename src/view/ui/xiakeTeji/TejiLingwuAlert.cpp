/*
 * Shows the offered trait with its price beside a scrolling list of candidates, and has the server
 * give the trait to the chosen one. A tap on a row runs onItemSelected, which moves the mark and
 * redraws the card. The button leads through confirm to comprehend, and a successful answer sets
 * the balances, makes the success dialog and closes this one.
 */
#include "view/ui/xiakeTeji/TejiLingwuAlert.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/Wallet.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/loaders/CImageCache.h"
#include "ui/message/RCircleLoading.h"
#include "ui/rtools/Icons.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/xiake/HeroParts.h"
#include "view/ui/xiakeTeji/ItemLingwu.h"
#include "view/ui/xiakeTeji/LwSuccessAlert.h"
#include "view/ui/xiakeTeji/SelectedHero.h"

namespace {

using Player = UserDataManager;

constexpr uint32_t kTextChooseHero = 2000027;
constexpr uint32_t kTextQuestion = 2000032;
constexpr uint32_t kTextComprehended = 2000033;
constexpr uint32_t kAffordable = ColorManager::TXT_COLOR_GREEN;
constexpr uint32_t kTooDear = ColorManager::TXT_COLOR_RED_LIGHT;

constexpr Size kDialog{920, 610};
constexpr Point kSilverAt{40, 40};
constexpr Point kCardAt{40, 96};
constexpr Point kTraitAt{64, 436};
constexpr Point kPointsAt{60, 472};
constexpr Point kPriceAt{200, 472};
constexpr Point kTextOffset{40, 3};
constexpr Point kButtonAt{130, 522};
constexpr Point kHintAt{400, 62};
constexpr Rect kList{400, 102, 484, 478};
constexpr double kRowPitch = 150;

}  // namespace

TejiLingwuAlert::TejiLingwuAlert(Ref<CBigImages> sheet, TraitOffer offer)
    : TraitDialog(std::move(sheet)), offer_(std::move(offer)) {
  addAt<RUserAssetsTF>(kSilverAt, Player::TYPE_SILVER, HeroParts::kInk);
  card_ = addAt<SelectedHero>(kCardAt, sheet_);
  // An offer may come without terms. The dialog then still opens and lists its candidates, but
  // shows no trait or price, and comprehend sends nothing.
  if (offer_.terms) addTerms(*offer_.terms);
  addAt<PBmpButton>(kButtonAt, sheet_, "btn_confirm_lingwu", [this] { confirm(); });
  addPicture(kHintAt, sheet_, "hint_candidates");
  addCandidates();
  open("tejilingwu_alert", kDialog, "title_lingwu");
}

TejiLingwuAlert::~TejiLingwuAlert() = default;

void TejiLingwuAlert::addTerms(const TraitOffer::Terms& terms) {
  addChild(RTools::getBuffIconByBuffId(terms.id), kTraitAt);
  addLabel(kTraitAt + Point(kTextOffset.x - 4, 0), terms.name, {.color = HeroParts::kInk, .width = 260});

  addAt<CImageCache>(kPointsAt, Player::getSingleIcon(Player::TYPE_TEJIDIAN));
  addLabel(kPointsAt + kTextOffset, concat(terms.skill_point), {.color = HeroParts::kInk});
  addAt<CImageCache>(kPriceAt, Player::getSingleIcon(Player::TYPE_SILVER));
  // The color is settled once, when the dialog is built. Silver equal to the price is enough: with
  // 500 in hand a price of 500 shows green, 501 red.
  addLabel(kPriceAt + kTextOffset, concat(terms.cost_silver),
           {.color = Player::getInstance().silver >= terms.cost_silver ? kAffordable : kTooDear});
}

void TejiLingwuAlert::addCandidates() {
  // Also keeps the height worked out below from falling under zero, since no rows would give 0 -
  // 150 + 140 = -10.
  if (offer_.candidates.empty()) return addNoHeroHint(kList.center());
  const auto stretch = [this](const char* region) {
    return RTools::getGrid9BitmapData(sheet_->getBitmapData(region), ItemLingwu::kSize.width, ItemLingwu::kSize.height,
                                      Padding(25));
  };
  const RowBackgrounds backgrounds{stretch("bg_item"), stretch("yellow_guid9")};
  const auto rows = make<RSprite>(true);
  double y = 0;
  for (const TraitCandidate& hero : offer_.candidates) {
    rows->addAt<ItemLingwu>({0, y}, sheet_, backgrounds, hero, [this](ItemLingwu& row) { onItemSelected(row); });
    y += kRowPitch;
  }
  // After the loop y is one pitch past the last row, so that pitch is taken back and the row's own
  // height added. Three rows give 450 - 150 + 140 = 440, with no gap below the last.
  addAt<SVSimpleScroll>({kList.x, kList.y}, kList.width, kList.height, rows, y - kRowPitch + ItemLingwu::kSize.height);
}

// Keeps at most one row marked. The row left behind is released first and so takes taps again, and
// a repeated tap on the chosen row ends at the check.
void TejiLingwuAlert::onItemSelected(ItemLingwu& row) {
  if (chosen_ == &row) return;
  if (chosen_) chosen_->setSelected(false);
  chosen_ = &row;
  row.setSelected(true);
  card_->update(row.data());
}

void TejiLingwuAlert::confirm() {
  // comprehend relies on this check when it dereferences chosen_, which is never cleared once set.
  if (!chosen_) return RAlert::floatMsg(Lan::t(kTextChooseHero));
  RAlert::show(Lan::t(kTextQuestion),
               {.onOk = guard([this] { comprehend(); }), .cancel = true, .key = "xiake_teji_lingwu_tips"});
}

void TejiLingwuAlert::comprehend() {
  // offer_ is const, so terms found here are still there when the answer arrives.
  if (!offer_.terms) return;
  // Copies the hero at sending, so the success dialog shows that one even if another row is tapped
  // before the answer.
  const auto celebrate = guard([this, hero = chosen_->data()] {
    RAlert::floatMsg(Lan::t(kTextComprehended));
    make<LwSuccessAlert>(sheet_, hero, offer_.terms->id);
    // Comes last, as the lines above still read the sheet and the offer from this dialog.
    closeDialog();
  });
  const auto onAnswer = [celebrate](const Value& content) {
    // Set outside the guarded part, because the balances matter beyond this dialog.
    Wallet::setBalance(Player::TYPE_SILVER, content["silver_bal"]);
    Wallet::setBalance(Player::TYPE_TEJIDIAN, content["skill_point_bal"]);
    celebrate();
  };
  RCircleLoading::send("RecruitService.dolingwu", {playerId(), chosen_->data().npcID, offer_.terms->id},
                       {.success = onAnswer});
}
