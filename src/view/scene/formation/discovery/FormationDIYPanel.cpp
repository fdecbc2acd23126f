/*
 * Runs the guessing of unopened formations of 3, 5 or 7 positions. A tab picks the size, the list
 * picks a formation, and each slot of the circle is filled through DiziChosePanel. Combining
 * compares the slots with the formation's table row through CacheDataManger: too few matches cost
 * points and leave only the right disciples standing, while a full match asks the server to open
 * the formation. `slots_` is the state behind the circle's icons, and both are changed together
 * through `fillSlot`; the combine button and its glow follow from how many slots are filled.
 */
#include "view/scene/formation/discovery/FormationDIYPanel.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "gpu/button/STabPanel3D.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/Wallet.h"
#include "model/tb/TbResourceManager.h"
#include "platform/texture/AtlasMovie.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RFilter.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/circle/FormationCircle.h"
#include "view/scene/formation/discovery/DiziChosePanel.h"
#include "view/scene/formation/model/FormationDataManger.h"
#include "view/scene/formation/widgets/SList3D.h"

namespace {

enum Text {
  kCost = 1051,
  kOpened = 70002,
  kPointsSpent = 70003,
  kNoneRight = 70004,
  kSomeRight = 70005,
  kAllExplored = 500158,
  kFillAllSlots = 500159
};

constexpr const char* kRed = ColorManager::HTML_COLOR_RED_LIGHT;
constexpr int kSizes[] = {3, 5, 7};
constexpr int kWrongDisciples = 102;  // A result code.
constexpr int kEffectRate = 24;

constexpr Size kArea{960, 605};
constexpr Point kTabsAt{8, 130};
constexpr int kTabPitch = 110;
constexpr Point kCircleCenter{440, 270};
constexpr Point kListAt{745, 110};
constexpr int kListPitch = 60;
constexpr Point kCombineAt{760, 480};
constexpr Point kSlide{100, 0};
constexpr Point kSlotMiddle{45, 45};

void floatPointsSpent(const Value& answer) {
  RAlert::floatMsg(Lan::t(kPointsSpent, kRed, answer["cost_wuhun"].toInt()));
}

// A record made on the client for a formation just opened, at level 1, so that it counts as opened
// without reloading the list.
Ref<OpenFormation> freshFormation(const Ref<FormationTb>& row) {
  return make<OpenFormation>(Value::object({{"formation_id", row->id}, {"formation_level", 1}}));
}

// `middle` is in the parent's coordinates. The movie takes no mouse input, so it doesn't block
// taps on what it covers.
Ref<AtlasMovie> playEffect(Sprite& parent, const CTextureAtlas& sheet, const char* name, Point middle) {
  const auto movie = parent.add<AtlasMovie>(sheet.textureAtls()->textures(name), kEffectRate);
  movie->setMouseEnabled(false);
  movie->centerOn(middle);
  movie->play();
  return movie;
}

}  // namespace

FormationDIYPanel::FormationDIYPanel() : allRows_(getAllTb<FormationTb>()) {
  setPosition(StageArea::centered(kArea));
  // The circle reports positions from 1, while `slots_` and the icon list count from 0.
  circle_ = addAt<FormationCircle>(kCircleCenter + Point(0, 40), [this](int position) { chooseForSlot(position - 1); });
  circle_->setPivot(FormationCircle::kCenter.x, FormationCircle::kCenter.y);

  tabs_ = add<STabPanel3D>([this](const std::string& size) { showSize(toInt(size)); });
  for (int index = 0; const int size : kSizes) {
    tabs_->addTabTexture(formationFrame(concat(size, "人阵1")), formationFrame(concat(size, "人阵2")), concat(size), 0,
                         index++ * kTabPitch);
  }
  // The index is a row of the list, which `showSize` keeps in step with `unopened_`.
  list_ = add<SList3D>(kListPitch, [this](int index) { selectFormation(unopened_.at(index)); });

  allExplored_ = addAt<CSprite3D>(kListAt, false);
  // Starts fully hidden, so that the first `showSize` has something to fade in when nothing is
  // left to explore.
  allExplored_->setAlpha(0);
  allExplored_->setVisible(false);
  addFrame(*allExplored_, {}, "已全部探索");
  exploredSize_ = addText(
      *allExplored_, {0, 80}, "",
      {.color = ColorManager::TXT_COLOR_RED, .size = 60, .bold = true, .width = 200, .align = TextAlign::Center});

  addCombineButton();
  // The effects may arrive after the button has been enabled, when the glow could not be drawn
  // yet. Setting the button to its present state again adds the missing glow.
  effects_ = CTextureAtlas::open(*this, "assets/images/effects/formation/1",
                                 [this] { allowCombining(combineButton_->enabled()); });
}

void FormationDIYPanel::addCombineButton() {
  // Added before the button, so the glow lies behind it.
  glowHolder_ = add<CSprite3D>(false);
  combineButton_ = addButton(*this, kCombineAt, "组合", [this] { combine(); });
  const LabelStyle style{.color = ColorManager::TXT_COLOR_WHITE, .size = 22, .outline = RFilter::BORDER_BLACK};
  // The icon and the amount follow the caption however long a language makes it.
  const auto caption = addText(*this, kCombineAt + Point(0, 74), Lan::t(kCost), style);
  // The icon stands at least 68 from the caption's start. A caption 50 wide leaves it at 68 and
  // the amount at 104; one 90 wide moves them to 94 and 130.
  const double iconX = std::max(68.0, caption->textWidth() + 4);
  addAt<CImage3DCache>(kCombineAt + Point(iconX, 70), "assets/images/img/icon_wuhun_img.png");
  addText(*this, kCombineAt + Point(iconX + 36, 74),
          RTools::numToWan(FormationDataManger::getIntance().serach_need_wuhun), style);
}

void FormationDIYPanel::show(const Ref<OpenFormation>&) {
  showSize(kSizes[0]);
  slideIn(*tabs_, kTabsAt, kSlide * -1);
  slideIn(*list_, kListAt, kSlide);
  growIn(*circle_, 0.5);
}

// `size_` must be set first, because selecting a formation sizes the circle and the slots from it.
// `unopened_` and the names are filled in one loop and so share their indexes, and `unopened_`
// must be complete before a row is selected, since the list's callback looks the formation up
// there. With nothing unopened, the selection is cleared and the notice fades in.
void FormationDIYPanel::showSize(int size) {
  size_ = size;
  tabs_->selectTabType(concat(size));
  unopened_.clear();
  std::vector<std::string> names;
  for (const auto& row : allRows_) {
    if (row->type != size || FormationDataManger::getIntance().isOpened(row->id)) continue;
    unopened_.push_back(row);
    names.push_back(row->name);
  }
  list_->setDataList(names);
  names.empty() ? selectFormation(nullptr) : list_->setSelectedIndex(0);
  exploredSize_->setHtmlText(concat(size));
  tween(allExplored_, 500ms, {.autoAlpha = names.empty() ? 1 : 0});
}

// A null formation is allowed and leaves every slot empty. The circle gets its size before the
// slots are refilled, because `fillSlot` writes to the icon at each slot's index.
void FormationDIYPanel::selectFormation(Ref<FormationTb> formation) {
  selected_ = std::move(formation);
  circle_->updateType(size_);
  restoreGuesses();
  validate();
}

// Remembered guesses fill the slots from the first on, not at the positions they matched: two
// right ones in a formation of 5 take slots 0 and 1, and slots 2 to 4 stay empty. That is harmless
// to a later try, as `recordTry` compares every slot with every position.
void FormationDIYPanel::restoreGuesses() {
  slots_.clear();
  if (selected_) slots_ = CacheDataManger::getInstance().guessesFor(selected_->id);
  slots_.resize(size_);
  for (size_t index = 0; index < slots_.size(); ++index) fillSlot(index, slots_[index]);
}

void FormationDIYPanel::fillSlot(size_t index, const DiscoveryGuess& guess, int stars) {
  slots_.at(index) = guess;
  ItemIcon& icon = *circle_->itemIconList().at(index);
  icon.setNpc(guess.sys_npc_id, guess.npc_level);
  icon.setNpcName(guess.npc_name, guess.npc_color);
  icon.updateStar(stars);
}

void FormationDIYPanel::chooseForSlot(size_t index) {
  if (!selected_) return RAlert::floatMsg(Lan::t(kAllExplored, size_));
  // Guarded because the dialog calls back later, when this panel may be gone.
  const auto place = guard([=, this](const DiziData& disciple) {
    fillSlot(index, {disciple.system_npc_id, disciple.id, disciple.color, disciple.user_npc_name, disciple.level},
             disciple.rate);
    validate();
    // The disciple is placed either way; only the flash is left out while the effects are still
    // loading.
    if (!effects_->isOK()) return;
    AtlasMovie& flash = *playEffect(*circle_->itemIconList()[index], *effects_, "上阵特效", kSlotMiddle);
    flash.on(Events::kComplete, [&flash] { flash.discard(); });
  });
  // The ids passed include the disciple in the tapped slot, so a replacement is always a different
  // one.
  make<DiziChosePanel>(place, getNpcIDList());
}

std::vector<int> FormationDIYPanel::getNpcIDList() const {
  std::vector<int> ids;
  for (const DiscoveryGuess& slot : slots_) {
    if (slot.npc_id > 0) ids.push_back(slot.npc_id);
  }
  return ids;
}

// Ends up empty when no slot is filled, which `showTryResult` takes to mean that no guess was
// right.
std::string FormationDIYPanel::getNpcNames() const {
  std::string html;
  for (const DiscoveryGuess& slot : slots_) {
    if (slot.npc_id > 0) html += RTools::plainInColor(slot.npc_name, RTools::getHTMLColor(slot.npc_color)) + " ";
  }
  return html;
}

void FormationDIYPanel::allowCombining(bool allowed) {
  combineButton_->setEnabled(allowed);
  // The old glow goes first, so repeated calls don't pile up movies.
  glowHolder_->discardChildren();
  if (allowed && effects_->isOK())
    playEffect(*glowHolder_, *effects_, "饮酒组合特效", combineButton_->bounds().center());
}

void FormationDIYPanel::combine() {
  if (!selected_) return;
  if (std::ssize(getNpcIDList()) < size_) return RAlert::floatMsg(Lan::t(kFillAllSlots));
  // `recordTry` also stores the right guesses, so it must run once per try and before
  // `restoreGuesses`. For a formation of 5, four matches lead to `payForTry` and five to `open`.
  CacheDataManger::getInstance().recordTry(*selected_, slots_) < size_ ? payForTry() : open();
}

void FormationDIYPanel::payForTry() {
  // The wallet is charged what the answer says, not the price shown on the panel. Only the last
  // step is guarded, so the charge is booked even if the panel has closed meanwhile.
  const auto onAnswer = [showResult = guard([this] { showTryResult(); })](const Value& content) {
    Wallet::pay(UserDataManager::TYPE_WUHUN, content["cost_wuhun"]);
    floatPointsSpent(content);
    showResult();
  };
  RCircleLoading::send("FormationService.searchCost", {playerId(), selected_->id}, {.success = onAnswer});
}

void FormationDIYPanel::showTryResult() {
  // The cache now holds just the right guesses, so this clears the wrong ones off the circle. The
  // names must be read afterwards, or they would include the wrong disciples.
  restoreGuesses();
  const std::string names = getNpcNames();
  RAlert::floatMsg(names.empty() ? Lan::t(kNoneRight, kRed, size_) : Lan::t(kSomeRight, names));
  allowCombining(false);
}

void FormationDIYPanel::open() {
  // The player and the formation come first, then one id per filled slot: a formation of 3 sends
  // five values.
  Value::List params{playerId(), selected_->id};
  for (const int id : getNpcIDList()) params.emplace_back(id);

  // The row is captured because `showSize` changes `selected_`. The formation is stored before the
  // list is rebuilt, as otherwise `isOpened` would still let it be listed.
  const auto moveOn = guard([this, row = selected_] {
    FormationDataManger::getIntance().store(freshFormation(row));
    showSize(size_);
    // `showSize` may have enabled the button, if remembered guesses fill the next formation; it is
    // switched off again here.
    allowCombining(false);
  });
  const auto reward = [moveOn](const Value& content) {
    CAwardShow::show(content["award"], {.txt = Lan::t(kOpened, kRed, content["position"])});
    floatPointsSpent(content);
    moveOn();
  };
  const auto keepRightOnes = guard([this](const std::string&, int code) {
    // Any other failure leaves the slots and the button as they were.
    if (code != kWrongDisciples) return;
    restoreGuesses();
    allowCombining(false);
  });
  RCircleLoading::send("FormationService.open", params, {.success = reward, .noticeError = keepRightOnes});
}
