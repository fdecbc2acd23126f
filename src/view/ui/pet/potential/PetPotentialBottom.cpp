/*
 * Draws the controls below the potential bar for the state that the rules report for the current
 * pet: buying portions of experience, raising the level, or neither at the top. An event that
 * changes or updates the pet leads to redraw, which shows one of two groups of parts laid over the
 * same area and then hides or disables the exceptions. Clicks go out through the window's control
 * and redraw nothing by themselves. The tutorial's step is tied to the pills or the gold button
 * and moves with what the player can pay.
 */
#include "view/ui/pet/potential/PetPotentialBottom.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/pet/InfoPet.h"
#include "model/tb/pet/PetPotentialTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/PAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfButClass.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/guide/GuideManager.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/data/PetRules.h"

namespace {

enum Text { kLevelNeeds = 35111, kGoldPortion = 35116, kPortionsLeft = 35117, kTop = 35118, kGradeWords = 35081 };

constexpr char kButtons[] = "assets/images/ui/pet/common/btn/";
constexpr Point kPillsAt{40, 0};
constexpr Point kGoldAt{310, 0};
constexpr double kCountY = 66;
constexpr double kPriceY = 98;
constexpr Point kLevelUpAt{60, 0};
constexpr Point kToTrainingAt{310, 0};
constexpr double kTextCentre = 285;
constexpr double kTopTextY = 45;
constexpr double kLevelUpTextY = 85;
// The tutorial's arrow ends within the pill or the gold button's face, whose picture has no rim above it to take a tap
// just past the tip, and right of its middle, so that the bubble above it leaves the potential's level on the bar's
// left end clear.
constexpr Point kGuideArrow{120, 12};
constexpr uint32_t kLeft = 0x5DB10A;
constexpr uint32_t kUsedUp = 0xE60000;

// The words arrive as one comma-separated text, indexed by grade from 0. A grade outside the list
// gives an empty string: with three words, grades 0 to 2 have a name and grade 3 has none.
std::string gradeName(int grade) {
  const auto words = split(Lan::t(kGradeWords), ",");
  return grade >= 0 && grade < std::ssize(words) ? std::string(words[grade]) : "";
}

}  // namespace

// Both groups are built at once and overlap, the training button lying exactly where the gold
// button is, so the closing redraw is needed to hide one of them.
PetPotentialBottom::PetPotentialBottom() : RSprite(true) {
  PetUI& window = PetUI::getInstance();
  const Ref<CBigImages> sheet = window.bigImagesManager->getBigImages(PetUI::kPotential);
  // A pill click ends the tutorial's step at once, before the request goes out, since nothing is
  // asked first. The 1 stands for pills, as the 2 in buyWithGold stands for gold.
  pills_ = addAt<PBmpButton>(kPillsAt, sheet, "potential/兽丹培养", [] {
    GuideManager::getInstance().done({kGuidePoint});
    PetUI::getInstance().control->addPotentialExp(1);
  });
  gold_ = addAt<PSwfButClass>(kGoldAt, concat(kButtons, "goldTrain"), [this] { buyWithGold(); });
  pillsLeft_ = addLabel({kPillsAt.x, kCountY}, "", {.size = 20});
  goldLeft_ = addLabel({kGoldAt.x, kCountY}, "", {.size = 20});
  pillPrice_ =
      addAt<PAssetsTF>({kPillsAt.x + 40, kPriceY}, UserDataManager::TYPE_SHOUDAN, 0, 0, 0, PAssetsTF::NUM_TEXT);
  goldPrice_ = addAt<PAssetsTF>({kGoldAt.x + 40, kPriceY}, UserDataManager::TYPE_GOLD, 0, 0, 0, PAssetsTF::NUM_TEXT);
  levelUp_ =
      addAt<PSwfButClass>(kLevelUpAt, concat(kButtons, "shengji"), [] { PetUI::getInstance().control->upPptential(); });
  toTraining_ = addAt<PBmpButton>(kToTrainingAt, sheet, "potential/去宠兽培养",
                                  [] { PetUI::getInstance().changeTabPanel(PetUI::kTrain); });
  levelUpText_ = addLabel({}, "", {.size = 22});
  GuideManager::getInstance().registerTargets(
      *this, {{pills_, kGuidePoint / 100, kGuidePoint, kGuideArrow, GuideDirection::Down}});
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_PET, [this] { redraw(); });
  listen(window.infoManager, InfoPetManager::EVENT_UPDATE_PET, [this] { redraw(); });
  redraw();
}

// The tutorial's step is cleared while the buttons it points to still exist, hence before the base
// class disposes of them.
void PetPotentialBottom::dispose() {
  GuideManager::getInstance().clear({kGuidePoint});
  RSprite::dispose();
}

// Makes every part of one group visible and every part of the other invisible, so a caller must
// hide its exceptions after this call and not before.
void PetPotentialBottom::showTraining(bool on) {
  for (const auto& part :
       std::initializer_list<Ref<DisplayObject>>{pills_, gold_, pillsLeft_, goldLeft_, pillPrice_, goldPrice_}) {
    part->setVisible(on);
  }
  for (const auto& part : std::initializer_list<Ref<DisplayObject>>{levelUp_, toTraining_, levelUpText_}) {
    part->setVisible(!on);
  }
}

void PetPotentialBottom::redraw() {
  const InfoPetManager& model = *PetUI::getInstance().infoManager;
  const Ref<InfoPet> pet = model.curPet;
  const auto state = pet ? PetRules::potentialState(*pet) : PetRules::PotentialState::NoData;
  // The width is known only once the text is set, so centring comes second: a text 100 wide starts
  // at 285 - 50 = 235.
  const auto placeText = [this](const std::string& html, double y) {
    levelUpText_->setHtml(html);
    levelUpText_->setPosition(kTextCentre - levelUpText_->width() / 2, y);
  };
  switch (state) {
    // The two buttons stay in sight but disabled, while the counts and prices, which need a pet's
    // data, are hidden. A missing pet ends here too, so the states below use the pet without
    // checking it.
    case PetRules::PotentialState::NoData:
      showTraining(true);
      pills_->setEnabled(false);
      gold_->setEnabled(false);
      for (const auto& part :
           std::initializer_list<Ref<DisplayObject>>{pillsLeft_, goldLeft_, pillPrice_, goldPrice_}) {
        part->setVisible(false);
      }
      return;
    case PetRules::PotentialState::Top:
      showTraining(false);
      levelUp_->setVisible(false);
      toTraining_->setVisible(false);
      return placeText(Lan::t(kTop, "#E60000"), kTopTextY);
    // The level-up button stays visible either way and is merely disabled while a requirement is
    // unmet; then the way to training appears beside it and the text turns from green to red.
    case PetRules::PotentialState::LevelUp: {
      showTraining(false);
      const auto row = pet->potentialTb();
      const bool meets = PetRules::meetsPotentialLevel(*pet, UserDataManager::getInstance().level);
      levelUp_->setEnabled(meets);
      toTraining_->setVisible(!meets);
      return placeText(
          Lan::t(kLevelNeeds, meets ? "#5db10a" : "#E60000", gradeName(row->pet_color), row->pet_star, row->zm_level),
          kLevelUpTextY);
    }
    case PetRules::PotentialState::Training: break;
  }
  showTraining(true);
  const InfoPetPanel& page = *model.infoPanel;
  // Pills and gold have separate limits. With a maximum of 10 and 4 used, the label reads 6/10 in
  // green; with 10 used it reads 0/10 in red and that button is disabled.
  const bool pillsLeft = pet->use_shoudan_times < page.shoudan_max_times;
  const bool goldLeft = pet->use_gold_times < page.gold_max_times;
  pills_->setEnabled(pillsLeft);
  gold_->setEnabled(goldLeft);
  pillsLeft_->setText(
      concat(Lan::t(kPortionsLeft), page.shoudan_max_times - pet->use_shoudan_times, "/", page.shoudan_max_times));
  pillsLeft_->setColor(pillsLeft ? kLeft : kUsedUp);
  goldLeft_->setText(
      concat(Lan::t(kPortionsLeft), page.gold_max_times - pet->use_gold_times, "/", page.gold_max_times));
  goldLeft_->setColor(goldLeft ? kLeft : kUsedUp);
  pillPrice_->update(pet->cost_shoudan);
  goldPrice_->update(pet->cost_gold);
  // Pills keep the tutorial's step only while a portion is left and the player owns its cost: with
  // 3 pills and a cost of 5 the step goes to gold.
  offerGuide(pillsLeft && page.shoudan >= pet->cost_shoudan);
}

// The tutorial's step trains the potential: with pills while he has enough of them, else with gold. A pill portion
// without pills was refused, and the tutorial went on all the same.
void PetPotentialBottom::offerGuide(bool withPills) {
  const Ref<DisplayObject> target = withPills ? Ref<DisplayObject>(pills_) : Ref<DisplayObject>(gold_);
  GuideManager& guide = GuideManager::getInstance();
  // The step leaves the other button before it is registered on the chosen one, so that it does
  // not point at both. The cast gives the two arms of the conditional one type, the base of both
  // button classes.
  guide.withdraw(kGuidePoint, withPills ? static_cast<const DisplayObject&>(*gold_) : *pills_);
  guide.registerTargets(*this, {{target, kGuidePoint / 100, kGuidePoint, kGuideArrow, GuideDirection::Down}});
}

// Only asks, naming the pet's present cost; the purchase runs from the callback. Without a pet
// there is no cost to name, so nothing is asked.
void PetPotentialBottom::buyWithGold() {
  const Ref<InfoPet> pet = PetUI::getInstance().infoManager->curPet;
  if (!pet) return;
  // The tutorial's step is taken once he pays, not as he asks: a question he declines trains nothing.
  const auto buy = [] {
    GuideManager::getInstance().done({kGuidePoint});
    PetUI::getInstance().control->addPotentialExp(2);
  };
  RAlert::showGold(Lan::t(kGoldPortion), pet->cost_gold, guard(buy), kGoldKey, {.untitled = true});
}
