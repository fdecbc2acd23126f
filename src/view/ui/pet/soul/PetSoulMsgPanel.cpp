/*
 * Shows what the current soul gives at its level and at the next, and sends the request to feed it
 * stones. The soul chosen in the ring and the stone chosen in the list both arrive through the
 * shared model: the values follow the first, the buttons and their costs the second. Stocks are
 * checked on the click, so a shortage is answered with a tip and no request is sent.
 */
#include "view/ui/pet/soul/PetSoulMsgPanel.h"

#include <cmath>

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/pet/InfoPet.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/PAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/soul/PetSoulAssetsListPanel.h"

namespace {

enum Text { kTop = 35047, kFewTalismans = 35048, kFewStones = 35049 };

constexpr const char* kTitles[] = {"soul/生命", "soul/攻击", "soul/防御", "soul/身法", "soul/筋骨", "soul/内力"};
constexpr Point kBackgroundAt{40, 0};
constexpr Point kTitleAt{100, 14};
constexpr Point kLevelAt{300, 22};
constexpr Point kNowLabelAt{70, 70};
constexpr Point kNextLabelAt{70, 112};
constexpr double kIconX = 186;
constexpr double kValueX = 226;
constexpr Point kStonesAt{48, 150};
constexpr Point kOnceAt{100, 330};
constexpr Point kTenAt{300, 330};
constexpr double kCostY = 390;
constexpr LabelStyle kNowStyle{.color = 0x5DB10A, .size = 28, .bold = true};
constexpr LabelStyle kNextStyle{.color = 0xB90000, .size = 28, .bold = true};
constexpr uint32_t kEnough = 0x5DB10A;
constexpr uint32_t kShort = 0xB90000;

}  // namespace

// Attribute numbers start at 1 and the titles at 0, so number 1 takes the first title, and an
// unknown type, number 0, gives an empty name. The index has no upper check: an attribute added to
// the manager's list needs a title here as well.
std::string PetSoulMsgPanel::getSoul(std::string_view type) {
  const int index = InfoPetManager::getAttrIndex(type);
  return index == 0 ? "" : kTitles[index - 1];
}

PetSoulMsgPanel::PetSoulMsgPanel() : RSprite(true) {
  PetUI& window = PetUI::getInstance();
  const BigImagesManager& sheets = *window.bigImagesManager;
  const Ref<CBigImages> sheet = sheets.getBigImages(PetUI::kSoul);
  addAt<GridBitmapShape>(kBackgroundAt, sheets.getBitmapData("soul/兽魂BG"), Size{480, 440}, Padding(35));
  title_ = addAt<RSprite>(kTitleAt);
  level_ = addAt<CBmpNumEasy>(kLevelAt, 0, 2);
  addChild(sheets.getBitmap("soul/本级属性"), kNowLabelAt);
  addChild(sheets.getBitmap("soul/下级属性"), kNextLabelAt);
  iconNow_ = addImage({kIconX, kNowLabelAt.y}, "");
  iconNext_ = addImage({kIconX, kNextLabelAt.y}, "");
  now_ = addLabel({kValueX, kNowLabelAt.y - 4}, "", kNowStyle);
  next_ = addLabel({kValueX, kNextLabelAt.y - 4}, "", kNextStyle);
  // Starts on top of the present value; drawValues moves it to the right once that value's width
  // is known.
  bias_ = addLabel({kValueX, kNowLabelAt.y - 4}, "", kNowStyle);
  addAt<PetSoulAssetsListPanel>(kStonesAt);
  once_ = addAt<PBmpButton>(kOnceAt, sheet, "soul/强化", [this] { feed(1); });
  ten_ = addAt<PBmpButton>(kTenAt, sheet, "soul/连续强化", [this] { feed(10); });
  onceCost_ = addAt<PAssetsTF>({kOnceAt.x + 40, kCostY}, UserDataManager::TYPE_XIHUNFU, 0, 0, 0, PAssetsTF::NUM_TEXT);
  tenCost_ = addAt<PAssetsTF>({kTenAt.x + 40, kCostY}, UserDataManager::TYPE_XIHUNFU, 0, 0, 0, PAssetsTF::NUM_TEXT);

  InfoPetManager& model = *window.infoManager;
  listen(model, InfoPetManager::EVENT_CHANGE_SOUL, [this] { changeSoul(); });
  listen(model, InfoPetManager::EVENT_UPDATE_SOUL, [this] { drawValues(); });
  listen(model, InfoPetManager::EVENT_SELECT_SOUL_ASSETS, [this] { drawButtons(); });
  listen(model, InfoPetManager::EVENT_UPDATE_SOUL_ASSETS, [this] { drawButtons(); });
  // The stone list above made its first choice while being constructed, before this panel was
  // listening, so both halves are drawn here once by hand.
  changeSoul();
  drawButtons();
}

// Blanks every part before the check, so that a missing pet or soul leaves the panel empty and not
// with the former soul's values. The level, bonuses and bias are then left to drawValues, which an
// update of the soul calls alone.
void PetSoulMsgPanel::changeSoul() {
  const InfoPetManager& model = *PetUI::getInstance().infoManager;
  level_->update(0);
  title_->disposeChildren();
  iconNow_->setVisible(false);
  iconNext_->setVisible(false);
  now_->setText("");
  next_->setText("");
  bias_->setText("");
  if (!model.curPet || InfoPetManager::getAttrIndex(model.curSoulType) == 0) return;
  title_->addChild(PetUI::getInstance().bigImagesManager->getBitmap(getSoul(model.curSoulType)));
  const std::string icon = PetControl::getAttrIconURL(model.curSoulType);
  iconNow_->update(icon);
  iconNext_->update(icon);
  iconNow_->setVisible(true);
  iconNext_->setVisible(true);
  drawValues();
}

void PetSoulMsgPanel::drawValues() {
  const InfoPetManager& model = *PetUI::getInstance().infoManager;
  const Ref<InfoPet> pet = model.curPet;
  const std::string& soul = model.curSoulType;
  if (!pet || InfoPetManager::getAttrIndex(soul) == 0) return;
  const int level = pet->getSoulLevel(soul);
  level_->update(level);
  now_->setText(concat("+", InfoPet::getSoulAddAttr(soul, level)));
  // At the top level a text takes the place of the next bonus, so no level beyond kTopLevel is
  // looked up.
  next_->setText(level >= kTopLevel ? Lan::t(kTop) : concat("+", InfoPet::getSoulAddAttr(soul, level + 1)));
  // The pet's bias is stored as an attribute number, so it compares directly with the soul's
  // index; only the favoured soul shows the extra percentage.
  const bool isBias = pet->petTb && pet->petTb->pet_resource == InfoPetManager::getAttrIndex(soul);
  // Rounded to a hundredth, so that a ratio of 0.2 reads as 20 and not as its binary neighbour.
  const double extra = model.infoPanel ? std::round(model.infoPanel->special_hun_add * 10000) / 100 : 0;
  // A ratio of 0.125 becomes 12.5 and fills the $1$ of the pattern, whose last percent sign is
  // literal.
  bias_->setText(isBias ? RTools::replaceString("(+$1$%)", formatNumber(extra)) : "");
  // Depends on the width of the present value, so it must follow the setting of that text.
  bias_->setX(now_->x() + now_->width() + 10);
}

void PetSoulMsgPanel::drawButtons() {
  const InfoPetManager& model = *PetUI::getInstance().infoManager;
  // Both are needed, because a grade can be chosen of which there is no stone record, and then
  // there is nothing to feed.
  const bool chosen = model.curSoulAssetsDrop && model.curSoulAssetsColor != 0;
  for (const auto& part : std::initializer_list<Ref<DisplayObject>>{onceCost_, tenCost_}) part->setVisible(chosen);
  once_->setEnabled(chosen);
  ten_->setEnabled(chosen);
  if (!chosen || !model.infoPanel) return;
  // The cost depends on the grade alone, and ten feeds cost ten times as much. With a need of 3
  // and 12 owned, the single cost is green and the tenfold cost, 30, is red. A shortage only
  // colours the cost; the button stays enabled and feed gives the reason.
  const int need = model.getNeedXishoufu(model.curSoulAssetsColor);
  const int owned = model.infoPanel->xishoufu_num;
  onceCost_->update(need);
  onceCost_->setTextColor(owned >= need ? kEnough : kShort);
  tenCost_->update(need * 10);
  tenCost_->setTextColor(owned >= need * 10 ? kEnough : kShort);
}

// The count is 1 or 10, from the two buttons, and is taken whole or not at all: with 7 stones, ten
// feeds are refused and not cut down to seven.
void PetSoulMsgPanel::feed(int count) {
  PetUI& window = PetUI::getInstance();
  const InfoPetManager& model = *window.infoManager;
  if (!model.infoPanel || !model.curSoulAssetsDrop) return;
  const int need = model.getNeedXishoufu(model.curSoulAssetsColor);
  // Checked before the stones, so a player short of both is told only of this one.
  if (model.infoPanel->xishoufu_num < need * count) {
    RAlert::showMsgTip(Lan::t(kFewTalismans, UserDataManager::getSingleName(UserDataManager::TYPE_XIHUNFU)));
    return;
  }
  if (model.curSoulAssetsDrop->num < count) {
    RAlert::showMsgTip(Lan::t(kFewStones));
    return;
  }
  // Only the count is passed on; the soul and the stone's grade stay in the shared model.
  window.control->addHunExp(count);
}
