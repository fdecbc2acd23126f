/*
 * Draws the hole board and keeps it in step with the shared InfoGemAddManager. A tap on a locked
 * hole asks the panel to open it, and one on a set gem goes to the manager's downGem; the board
 * redraws when the manager's events arrive. An inlay is sent from here, and its answer changes the
 * data first and the view after. A hole's state stands in both its icon and its label, so the two
 * are updated together, and the searches for an empty, locked or matching hole read the icon's
 * gemId.
 */
#include "view/ui/gem/add/GemAddBox.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/item/InfoGem.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/add/GemAddPanel.h"
#include "view/ui/gem/add/InfoGemAddManager.h"

namespace {

constexpr uint32_t kTextNoEmptyHole = 23005;
constexpr uint32_t kTextSameType = 23006;
constexpr uint32_t kTextInlayFailed = 23009;
constexpr uint32_t kTextInlaid = 23010;
constexpr int kGlowFromGrade = 8;
constexpr double kRowPitch = 28;

struct Attribute {
  const char* picture;
  int MatterTb::* field;
  uint32_t name;
};
// The order here is the order of a label's rows, and the picture pointer also serves as the key by
// which update finds the attribute's name.
constexpr Attribute kAttributes[] = {
    {"attack", &MatterTb::base_attack, 1227},    {"bone", &MatterTb::base_bone, 1230},
    {"defense", &MatterTb::base_defense, 1228},  {"hp", &MatterTb::base_hp, 1226},
    {"inForce", &MatterTb::base_in_force, 1231}, {"shenfa", &MatterTb::base_shenfa, 1229},
};

// Hole 1 at the top, then clockwise.
constexpr Point kCentre{200, 150};
constexpr std::array<Point, 6> kHoles{Point{0, -112}, Point{98, -56}, Point{98, 56},
                                      Point{0, 112},  Point{-98, 56}, Point{-98, -56}};
constexpr double kHoleSide = 64;
constexpr Point kAwls{490, 40};
constexpr Point kGold{490, 96};

// The top left corner of a hole's square: hole 0 is at x 200 - 32 = 168 and y 150 - 112 - 32 = 6.
Point holeAt(int index) { return kCentre + kHoles[index] - Point(kHoleSide / 2, kHoleSide / 2); }

}  // namespace

EquipGemCircleIcon::EquipGemCircleIcon() {
  const auto& sheet = gemSheet();
  missing_ = addPicture({0, 0}, sheet, "add/icon_add_open_not");
  ground_ = addPicture({0, 0}, sheet, "add/icon_add_bg");
  // The base class has already added its mask and picture, so the two grounds move beneath them;
  // the lock stays on top.
  setChildIndex(missing_, 0);
  setChildIndex(ground_, 1);
  lock_ = addPicture({12, 12}, sheet, "add/icon_add_lock");
  setPosition(0, 0);
  updateGem(kMissing);
}

void EquipGemCircleIcon::updateGem(int state) {
  gemId = state;
  // The record is built from the id alone, so that a tap can hand this hole's gem to downGem. It
  // is null for an empty, locked or missing hole, and inlay skips such holes when it compares
  // types.
  infoGem = state > 0 ? make<InfoGem>(Value::object({{"sys_matter_id", state}, {"own_num", 1}})) : nullptr;
  missing_->setVisible(state == kMissing);
  ground_->setVisible(state != kMissing);
  lock_->setVisible(state == MatterTb::kClosedHole);
  // A hole the piece lacks, or an empty one, holds nothing that a tap would act on.
  setMouseEvent(state != kMissing && state != MatterTb::kEmptyHole, InputOff::kEmpty);
  update(infoGem && infoGem->matterTb ? infoGem->matterTb->icon_url() : "");
}

std::string EquipAdditionBar::percent(int hundredths) { return concat("+", formatNumber(hundredths / 100.0), "%"); }

std::vector<std::pair<const char*, int>> EquipAdditionBar::bonusesOf(int gemId) {
  std::vector<std::pair<const char*, int>> bonuses;
  const auto row = getTb<MatterTb>(gemId);
  if (!row) return bonuses;
  for (const Attribute& attribute : kAttributes) {
    if (const int value = (*row).*attribute.field; value > 0) bonuses.emplace_back(attribute.picture, value);
  }
  return bonuses;
}

void EquipAdditionBar::update(int state) {
  disposeChildren();
  inlaid_.clear();
  // A gem taken out must still float what it gave, so going from a gem to a state of 0 or below
  // keeps removed_: a value of 150 was stored there as -1.5. Any other change drops it, and a new
  // gem fills it again below.
  const bool keepRemoved = state_ > 0 && state <= 0;
  if (!keepRemoved) removed_.clear();
  state_ = state;
  setVisible(state != MatterTb::kClosedHole);
  if (state == MatterTb::kEmptyHole) {
    addPicture({0, 0}, gemSheet(), "add/img_add_no");
    return place(1);
  }
  if (state <= 0) return;
  int rows = 0;
  for (const auto& [picture, value] : bonusesOf(state)) {
    const double y = kRowPitch * rows++;
    addPicture({0, y}, gemSheet(), concat("add/", picture));
    addLabel({30, y}, percent(value), {.color = ColorManager::TXT_COLOR_BLACK, .size = 20});
    // This compares pointers, not text, which holds because bonusesOf hands out the pointers of
    // this same table.
    const auto attribute = std::find_if(std::begin(kAttributes), std::end(kAttributes),
                                        [picture](const Attribute& a) { return a.picture == picture; });
    inlaid_.push_back(RTools::getAwardFloatMsg(Lan::t(attribute->name), value / 100.0, true));
    removed_.push_back(RTools::getAwardFloatMsg(Lan::t(attribute->name), -value / 100.0, true));
  }
  place(rows);
}

void EquipAdditionBar::place(int rows) {
  const Point hole = holeAt(index_);
  // Indices 4 and 5 are the left holes, whose labels go to their left, away from the piece.
  const bool left = index_ >= 4;
  const double x = left ? hole.x - 104 : hole.x + kHoleSide + 8;
  // Centres up to three rows on the hole: one row beside hole 0 starts at y 6 + 32 - 14 = 24. From
  // the fourth row on the label only grows downwards.
  setPosition(x, hole.y + kHoleSide / 2 - std::min(rows, 3) * kRowPitch / 2);
}

// Call it after update: by then state_ tells whether a gem went in or out.
void EquipAdditionBar::floatMessages() {
  SFloatTextEff::getInstance().addHtmlFloatAll(state_ > 0 ? inlaid_ : removed_);
}

GemAddBox::GemAddBox() {
  const auto& sheet = gemSheet();
  InfoGemAddManager& data = gemAddData();
  addPicture({0, 0}, sheet, "add/bg_gem_add_box");
  addPicture(kAwls, sheet, "add/zhuizi");
  const auto awlTip = addAt<ItemMatterIDBox>(kAwls - Point(20, 20), InfoGemAddPanel::kAwl);
  awlTip->openTips();
  awlTip->setAlpha(0);
  awls_ = addLabel(kAwls + Point(50, 6), concat("x", data.infoPanel->zhuizhi_num), {.color = 0x530E06, .size = 22});
  add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, ColorManager::TXT_COLOR_BLACK, kGold.x, kGold.y);
  equip_ = addAt<ItemMatterTbBox>(kCentre - Point(40, 40), nullptr, 0, 0, 1, false);
  equip_->setTaozhuangVisible(true);
  equip_->openTips();
  for (int index = 0; index < 6; ++index) {
    holes_[index] = addAt<EquipGemCircleIcon>(holeAt(index));
    labels_[index] = add<EquipAdditionBar>(index);
    listen(*holes_[index], Mouse::kClick, [this, index] {
      const auto& hole = holes_[index];
      if (hole->gemId == MatterTb::kClosedHole) return GemAddPanel::current()->openGem();
      if (hole->gemId > 0) gemAddData().downGem(hole->infoGem);
    });
  }
  open_ = addAt<PBmpButton>({0, 0}, sheet, "add/btn_open", [] { GemAddPanel::current()->openGem(); });
  open_->setVisible(false);

  listen(data, InfoGemAddManager::EVENT_SELECT_EQUIP, [this] { showEquip(); });
  listen(data, InfoGemAddManager::EVENT_ADD_GEM, [this] { inlay(); });
  listen(data, InfoGemAddManager::EVENT_DOWN_GEM, [this] { takenOut(); });
  listen(data, InfoGemAddManager::EVENT_OPEN_GEM, [this] { opened(); });
  showEquip();
}

void GemAddBox::showEquip() {
  // Everything is reset first, since the next piece may have fewer holes or none may be chosen;
  // the holes that the loop below does not reach stay missing.
  equip_->updateTb(nullptr);
  // With no piece chosen the icon has no tip to open.
  equip_->setMouseEnabled(gemAddData().infoSelectEquip != nullptr, InputOff::kEmpty);
  equip_->setDuanVisible(false);
  equip_->stopMC();
  open_->setVisible(false);
  for (int index = 0; index < 6; ++index) {
    labels_[index]->update(MatterTb::kClosedHole);
    holes_[index]->updateGem(EquipGemCircleIcon::kMissing);
  }
  const Ref<InfoEquip>& piece = gemAddData().infoSelectEquip;
  if (!piece) return;
  equip_->updateTb(piece->matterTb);
  equip_->setTaozhuangIcon(piece->suffix);
  equip_->setDuanVisible(true);
  equip_->setDuan(piece->duan);
  if (piece->duan > kGlowFromGrade) equip_->playMC();
  for (int index = 0; index < InfoGemAddPanel::holesOf(*piece); ++index) {
    const int value = piece->matterTb->gems[index];
    holes_[index]->updateGem(value);
    labels_[index]->update(value);
  }
  placeOpenButton();
}

void GemAddBox::placeOpenButton() {
  const auto locked =
      std::find_if(holes_.begin(), holes_.end(), [](const auto& hole) { return hole->gemId == MatterTb::kClosedHole; });
  open_->setVisible(locked != holes_.end());
  if (locked == holes_.end()) return;
  const int index = static_cast<int>(locked - holes_.begin());
  const Point hole = holeAt(index);
  // Index 4 has its hole at 70, 174, so the button goes to -30, 186; index 0, at 168, 6, puts it
  // at 238, 18.
  open_->setPosition(index >= 4 ? hole.x - 100 : hole.x + kHoleSide + 6, hole.y + 12);
}

void GemAddBox::inlay() {
  InfoGemAddManager& data = gemAddData();
  const Ref<InfoGem> gem = data.infoSelectGem;
  const Ref<InfoEquip> piece = data.infoSelectEquip;
  const bool hasEmpty = std::any_of(holes_.begin(), holes_.end(), [](const auto& hole) { return hole->gemId == 0; });
  // No gem, no piece and no empty hole all get the same message. Holes the piece lacks are -2 and
  // locked ones -1, so neither counts as empty.
  if (!gem || !piece || !hasEmpty) return RAlert::floatMsg(Lan::t(kTextNoEmptyHole));
  const int type = gem->matterTb ? gem->matterTb->diamondType : 0;
  // Refuses by diamondType, not by id: two different gems of one type do not go into the same
  // piece.
  const bool sameType = std::any_of(holes_.begin(), holes_.end(), [type](const auto& hole) {
    return hole->infoGem && hole->infoGem->matterTb && hole->infoGem->matterTb->diamondType == type;
  });
  if (sameType) return RAlert::floatMsg(Lan::t(kTextSameType));
  const auto done = guard([this, piece, gem](const Value& content) {
    // A null answer ends without a message; any result but 1 reports failure, and neither touches
    // the data.
    if (content.isNull()) return;
    if (content["result"].toInt() != 1) return RAlert::floatMsg(Lan::t(kTextInlayFailed));
    inlaid(piece, gem);
  });
  RCircleLoading::send(kInlay, {playerId(), piece->id, piece->positionId, gem->sysMatterId}, {.success = done});
}

void GemAddBox::inlaid(const Ref<InfoEquip>& piece, const Ref<InfoGem>& gem) {
  InfoGemAddManager& data = gemAddData();
  RAlert::floatMsg(Lan::t(kTextInlaid));
  // The piece and the gem that were sent, whatever is chosen by now.
  InfoGemAddManager::setHole(*piece, MatterTb::kEmptyHole, gem->sysMatterId);
  data.infoPanel->addGem(*gem, -1);
  data.infoPanel->updateHasGem(*piece);
  // The data is changed in any case, but the board is redrawn only while the sent piece is still
  // the chosen one.
  if (data.infoSelectEquip == piece) {
    const auto hole = std::find_if(holes_.begin(), holes_.end(), [](const auto& each) { return each->gemId == 0; });
    if (hole != holes_.end()) {
      const int index = static_cast<int>(hole - holes_.begin());
      (*hole)->updateGem(gem->sysMatterId);
      labels_[index]->update(gem->sysMatterId);
      labels_[index]->floatMessages();
    }
  }
  data.sendEvent(InfoGemAddManager::EVENT_UPDATE_GEM_LIST);
}

// The gem comes from infoSelectGem, so that must be set before EVENT_DOWN_GEM is sent. The first
// hole with its id is emptied; without a match the board stays as it is.
void GemAddBox::takenOut() {
  const Ref<InfoGem>& gem = gemAddData().infoSelectGem;
  if (!gem) return;
  const auto hole = std::find_if(holes_.begin(), holes_.end(),
                                 [id = gem->sysMatterId](const auto& each) { return each->gemId == id; });
  if (hole == holes_.end()) return;
  const int index = static_cast<int>(hole - holes_.begin());
  (*hole)->updateGem(MatterTb::kEmptyHole);
  labels_[index]->update(MatterTb::kEmptyHole);
  labels_[index]->floatMessages();
}

// Runs after sendOpen has stored the awls left. With holes of 0, -1, -1 the second becomes 0 and
// the button moves to the third.
void GemAddBox::opened() {
  awls_->setHtml(concat("x", gemAddData().infoPanel->zhuizhi_num));
  const auto hole =
      std::find_if(holes_.begin(), holes_.end(), [](const auto& each) { return each->gemId == MatterTb::kClosedHole; });
  if (hole != holes_.end()) {
    const int index = static_cast<int>(hole - holes_.begin());
    (*hole)->updateGem(MatterTb::kEmptyHole);
    labels_[index]->update(MatterTb::kEmptyHole);
  }
  placeOpenButton();
}
