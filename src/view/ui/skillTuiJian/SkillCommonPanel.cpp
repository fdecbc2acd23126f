/*
 * Edits saved skill sets: it fills three slots, names them, and saves, loads or deletes the
 * result. initPanel() builds the controls and fetches the store; after that a tap on a slot opens
 * the chooser, whose rows come back through addSelect() or deleteSelect(). Three pieces of state
 * steer it: current_ is the slot being edited, modifyID_ the loaded set or 0 for none, and
 * equipmentBoo marks the skill of the current slot in the chooser. Saving and deleting change the
 * local sets only after the server has answered, then redraw the cards and reset the slots.
 */
#include "view/ui/skillTuiJian/SkillCommonPanel.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/rtools/Power.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/text/PInputText.h"
#include "view/ui/dizi/widgets/DiziSkillRateTips.h"
#include "view/ui/skillTuiJian/SkillCombinationItem.h"
#include "view/ui/skillTuiJian/SkillListPanel.h"
#include "view/ui/skillTuiJian/SkillSelectPanel.h"
#include "view/ui/skillTuiJian/SkillTuiJian.h"

namespace {

constexpr Point kLabelAt{30, 12};
constexpr Point kSlotsAt{40, 70};
constexpr double kSlotPitch = 130;
constexpr Point kNameFrameAt{40, 200};
constexpr Size kNameFrame{360, 46};
constexpr Point kButtonsAt{40, 300};
constexpr double kButtonPitch = 130;
constexpr Rect kSetsFrame{456, 0, 424, 440};
constexpr Rect kSetsWindow{468, 10, 404, 420};
constexpr int kNameLength = 8;
constexpr char kForbidden[] = "^<>{}";

// Name prompt; messages of saving and deleting.
constexpr uint32_t kNamePrompt = 41282;
constexpr uint32_t kTooFew = 41273;
constexpr uint32_t kNoName = 41274;
constexpr uint32_t kNothingToDelete = 41275;
constexpr uint32_t kNoSetLoaded = 41276;
constexpr uint32_t kSaved = 41277;
constexpr uint32_t kDeleted = 41278;
constexpr uint32_t kAskDelete = 41279;

// Held weakly, so the registration does not keep the editor alive; lock() gives null once it is
// gone. List rows find the editor through it.
Weak<SkillCommonPanel>& shown() {
  static Weak<SkillCommonPanel> editor;
  return editor;
}

}  // namespace

Ref<SkillCommonPanel> SkillCommonPanel::getInstance() { return shown().lock(); }

SkillCommonPanel::SkillCommonPanel() : RSprite(true) {}

// Has to run before the other methods, as the slots, the name field and the buttons do not exist
// until then. It also registers the editor for getInstance() and ends by asking for the store.
void SkillCommonPanel::initPanel(const Ref<CBigImages>& sheet) {
  sheet_ = sheet;
  shown() = Ref<SkillCommonPanel>(this);
  addPicture({}, sheet_, "img_common");
  addPicture(kLabelAt, sheet_, "addTxtImg");
  for (int i = 0; i < 3; ++i) {
    slots_[i] = addAt<SkillSelectPanel>(kSlotsAt + Point(i * kSlotPitch, 0));
    slots_[i]->initPanel(sheet_, [this](SkillSelectPanel& slot) { tapSlot(slot); });
  }
  for (int i = 0; i < 2; ++i) {
    // With slots at x = 40, 170 and 300, the arrows stand at 132 and 262, just before the second
    // and third slot. They stay hidden until showRates() has grades to show.
    arrows_[i] = addImage(kSlotsAt + Point((i + 1) * kSlotPitch - 38, 30), "assets/images/img/img_arrow_0.png");
    arrows_[i]->setVisible(false);
    tips_[i] =
        addChild(make<DiziSkillRateTips>(kSlotsAt.x + (i + 1) * kSlotPitch - 80, kSlotsAt.y - 52, sheet_,
                                         i == 0 ? DiziSkillRateTips::Kind::Left : DiziSkillRateTips::Kind::Right));
  }
  addChild(make<PGrid9BasicPanel>(kNameFrame.width, kNameFrame.height, Padding(10), "assets/images/img/input_9air.png"),
           kNameFrameAt);
  // The field is dark: its name is written in the paper colour, as in the other dark fields, where dark red could
  // hardly be read.
  name_ = add<PInputText>(kNameFrameAt.x + 12, kNameFrameAt.y + 8, ColorManager::TXT_COLOR_WHITE, 24);
  name_->setWH(kNameFrame.width - 24, kNameFrame.height - 12);
  name_->setMaxLength(kNameLength);
  name_->setRestrict(kForbidden);
  name_->setText(Lan::t(kNamePrompt));
  listen(name_, Keyboard::kFocusIn, [this] {
    // Only the first focus empties the field, to remove the prompt. exchange() sets the flag and
    // returns its old value in one step, so text typed later survives a return to the field.
    if (std::exchange(nameTouched_, true)) return;
    name_->setText("");
  });
  addAt<PBmpButton>(kButtonsAt, sheet_, "saveBtn_", [this] { save(); });
  delete_ = addAt<PBmpButton>(kButtonsAt + Point(kButtonPitch, 0), sheet_, "deleteBtn_", [this] { remove(); });
  delete_->setEnabled(false);
  clear_ = addAt<PBmpButton>(kButtonsAt + Point(2 * kButtonPitch, 0), sheet_, "clearBtn_", [this] { clear(); });
  clear_->setEnabled(false);

  addChild(
      make<PGrid9BasicPanel>(kSetsFrame.width, kSetsFrame.height, Padding(20), "assets/images/img/img_guid9_7.png"),
      Point(kSetsFrame.x, kSetsFrame.y));
  setsHolder_ = make<RSprite>(true);
  setsScroll_ = add<RVScrollBar>(kSetsWindow.x, kSetsWindow.y, kSetsWindow.width, kSetsWindow.height, setsHolder_);
  requestStore();
}

void SkillCommonPanel::requestStore() {
  // The first request, from initPanel(), only loads. Once skills are there, a tapped slot opens
  // the chooser without asking the server; a player whose store came back empty causes a fresh
  // request with each tap.
  if (hasStore_ && !skills_.empty()) return openChooser();
  RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      "LianGongService.skillStore", {playerId()},
      {.success = guard([this](const Value& content) { storeAnswered(content); }), .error = RCircleLoading::close});
}

// Both lists are replaced whole, so entries held from an earlier answer are no longer those in
// skills_ or sets_. The chooser is not opened from here: the player taps a slot again.
void SkillCommonPanel::storeAnswered(const Value& content) {
  RCircleLoading::close();
  hasStore_ = true;
  skills_ = SavedSkillSets::readSkills(content);
  sets_ = SavedSkillSets::readSets(content);
  maxSkill_ = content["max_skill"].toInt();
  drawSets();
}

void SkillCommonPanel::drawSets() {
  // The cards are rebuilt rather than patched, so the list matches sets_ after any change, and no
  // card is selected afterwards. With a pitch of 155 the third card starts at y = 310.
  for (const auto& card : cards_) card->dispose();
  cards_.clear();
  setsHolder_->disposeChildren();
  emptyPicture_.reset();
  emptyText_.reset();
  for (int i = 0; i < std::ssize(sets_); ++i) {
    const auto card = setsHolder_->addAt<SkillCombinationItem>({0, i * SkillCombinationItem::kPitch}, sets_[i]);
    // The listener holds the set itself, not its index, which would point elsewhere after a set is
    // put first or removed.
    listen(card, Mouse::kClick, [this, set = sets_[i]] { loadSet(set); });
    cards_.push_back(card);
  }
  if (sets_.empty()) {
    emptyPicture_ = setsHolder_->addPicture({80, 100}, sheet_, "isNull");
    emptyText_ = setsHolder_->addPicture({40, 260}, sheet_, "txt");
  }
  // Comes last so that the scroll bar works with the new contents.
  setsScroll_->update();
}

void SkillCommonPanel::tapSlot(SkillSelectPanel& slot) {
  // Before the store has answered there is nothing to choose from, so the tap is dropped.
  if (!hasStore_) return;
  for (const auto& entry : skills_) entry->equipmentBoo = false;
  current_ = &slot;
  if (slot.data()) {
    // Compared by id, not by pointer: a slot filled by loadSet() holds the saved set's own entry,
    // which is a different object from the store's entry for the same skill.
    const auto found = std::ranges::find(skills_, slot.data()->system_skill_id, &InfoSetSkill::system_skill_id);
    if (found != skills_.end()) {
      (*found)->equipmentBoo = true;
      // Moves the slot's skill to the head of the chooser and keeps the order of the rest: with A
      // B C D and C in the slot, the list becomes C A B D.
      std::rotate(skills_.begin(), found, found + 1);
    }
  }
  for (const auto& each : slots_) each->select(each.get() == current_);
  showClear();
  requestStore();
}

// The chooser is laid over the whole dialog, so the dialog's design origin is converted to local
// coordinates. chooser_ is only a weak handle, which lets closeChooser() do nothing when the
// chooser has already gone.
void SkillCommonPanel::openChooser() {
  const auto dialog = SkillTuiJian::getInstance()._alert.lock();
  if (!dialog) return;
  const Point corner = dialog->designToLocal({0, 0});
  chooser_ = make<SkillListPanel>(*dialog, corner.x, corner.y, nullptr, skills_, maxSkill_);
}

void SkillCommonPanel::closeChooser() {
  if (const auto chooser = chooser_.lock()) chooser->onBackHandler();
}

// The skill goes into the slot last tapped, and is taken out of any slot that had it: with skill 7
// in the first slot and the second being edited, the first ends empty and the second holds 7.
void SkillCommonPanel::addSelect(const Ref<InfoSetSkill>& entry) {
  if (!current_) return;
  if (current_->data()) current_->data()->equipmentBoo = false;
  // A skill stands in one slot at most.
  for (const auto& slot : slots_) {
    if (slot->data() && slot->data()->system_skill_id == entry->system_skill_id) slot->update(nullptr, nullptr);
  }
  // The slot may have held a saved set's entry, so clearing the mark on that object alone would
  // leave the store's entry marked. All marks are dropped before the new one is set.
  for (const auto& each : skills_) each->equipmentBoo = false;
  current_->update(entry, getTb<SkillTb>(entry->system_skill_id));
  entry->equipmentBoo = true;
  closeChooser();
  showRates();
}

// The current slot is the one emptied; the entry passed in only loses its mark. Without a filled
// current slot nothing happens and the chooser stays open.
void SkillCommonPanel::deleteSelect(const Ref<InfoSetSkill>& entry) {
  if (!current_ || !current_->data()) return;
  entry->equipmentBoo = false;
  current_->update(nullptr, nullptr);
  closeChooser();
  showRates();
}

// Call after the slots have changed, since the grades are worked out from their records. Arrow
// pictures are numbered one above the grade, while the tips take the grade as it is.
void SkillCommonPanel::showRates() {
  const auto grades = RTools::getSkillRate(slots_[0]->record(), slots_[1]->record(), slots_[2]->record());
  for (int i = 0; i < 2; ++i) {
    arrows_[i]->setVisible(true);
    arrows_[i]->update(concat("assets/images/img/img_arrow_", grades[i] + 1, ".png"));
    tips_[i]->setData(grades[i]);
  }
  showClear();
}

void SkillCommonPanel::loadSet(const Ref<InfoSkillSet>& set) {
  // Cards are matched by the identity of the set object, so the set must be one the cards were
  // drawn from.
  for (const auto& card : cards_) card->select(card->data() == set);
  if (current_) current_->select(false);
  for (int i = 0; i < 3; ++i) {
    const auto& skill = set->skills[i];
    if (!skill) {
      slots_[i]->update(nullptr, nullptr);
      continue;
    }
    skill->equipmentBoo = true;
    skill->isCombination = true;
    slots_[i]->update(skill, getTb<SkillTb>(skill->system_skill_id));
  }
  showRates();
  // From here on a save goes out with this set's id and a deletion has a target.
  modifyID_ = set->id;
  delete_->setEnabled(true);
  name_->setText(set->name);
}

// Positions are kept, not closed up: skills 12 and 30 in the outer slots give {12, 0, 30}.
std::array<int, 3> SkillCommonPanel::slotIds() const {
  std::array<int, 3> ids{};
  for (int i = 0; i < 3; ++i) ids[i] = slots_[i]->data() ? slots_[i]->data()->system_skill_id : 0;
  return ids;
}

// The name is checked before the skills, and the untouched prompt counts as no name. {12, 0, 30}
// has two filled slots and passes; {12, 0, 0} has one and is refused.
void SkillCommonPanel::save() {
  const std::string name = name_->text();
  if (name.empty() || name == Lan::t(kNamePrompt)) return RAlert::floatMsg(Lan::t(kNoName));
  const auto ids = slotIds();
  if (SavedSkillSets::filled(ids) < SavedSkillSets::kMinimumSkills) return RAlert::floatMsg(Lan::t(kTooFew));
  // Copied now because the player may load another set before the answer comes; the reply must be
  // stored under the id that was sent.
  const int modifyID = modifyID_;
  PHPServer::getInstance().sendData("LianGongService.addSkill", {playerId(), ids[0], ids[1], ids[2], name, modifyID},
                                    {.success = guard([this, modifyID](const Value& content) {
                                       SavedSkillSets::storeSaved(sets_, make<InfoSkillSet>(content["skills"]),
                                                                  modifyID);
                                       drawSets();
                                       RAlert::floatMsg(Lan::t(kSaved));
                                       resetAfterChange();
                                     }),
                                     .error = RCircleLoading::close});
}

void SkillCommonPanel::remove() {
  // Holds the skills that were in the slots at the tap, so the marks cleared after the deletion
  // are theirs, even if the slots have changed while the question or the request was open.
  std::vector<Ref<InfoSetSkill>> noted;
  for (const auto& slot : slots_) {
    if (slot->data()) noted.push_back(slot->data());
  }
  if (noted.empty()) return RAlert::floatMsg(Lan::t(kNothingToDelete));
  if (modifyID_ == 0) return RAlert::floatMsg(Lan::t(kNoSetLoaded));
  const int modifyID = modifyID_;
  RAlert::confirm(Lan::t(kAskDelete), guard([this, modifyID, noted] {
                    PHPServer::getInstance().sendData("LianGongService.delSkill", {playerId(), modifyID},
                                                      {.success = guard([this, modifyID, noted] {
                                                         for (const auto& skill : noted) skill->equipmentBoo = false;
                                                         SavedSkillSets::removeSet(sets_, modifyID);
                                                         drawSets();
                                                         RAlert::floatMsg(Lan::t(kDeleted));
                                                         resetAfterChange();
                                                       }),
                                                       .error = RCircleLoading::close});
                  }),
                  {});
}

// Ends work on a set after it was saved or deleted. With modifyID_ back at 0, the next save is no
// longer a change of that set.
void SkillCommonPanel::resetAfterChange() {
  for (const auto& slot : slots_) {
    slot->update(nullptr, nullptr);
    slot->select(false);
  }
  name_->setText("");
  for (const auto& arrow : arrows_) arrow->setVisible(false);
  modifyID_ = 0;
  delete_->setEnabled(false);
  showClear();
}

// Unlike resetAfterChange(), it keeps the text in the name field. The set that was loaded stays
// saved; only the editor's link to it is dropped.
void SkillCommonPanel::clear() {
  modifyID_ = 0;
  for (const auto& slot : slots_) {
    slot->update(nullptr, nullptr);
    slot->select(false);
  }
  showClear();
}

// Clearing empties and unselects the slots and leaves the set being changed: with the slots empty and unselected and
// no set loaded it would change nothing, so the button is greyed.
void SkillCommonPanel::showClear() {
  const bool anything = modifyID_ != 0 || std::ranges::any_of(slots_, [](const Ref<SkillSelectPanel>& slot) {
                          return slot->data() || slot->selected();
                        });
  clear_->setEnabled(anything);
}

// The chooser is closed first, while the editor is still whole. The registration is removed only
// if it is still this editor's, so that one opened since keeps its own. current_ is a bare pointer
// into the slots and is cleared along with them.
void SkillCommonPanel::dispose() {
  closeChooser();
  if (shown().lock().get() == this) shown() = {};
  RSprite::dispose();
  skills_.clear();
  sets_.clear();
  cards_.clear();
  for (auto& slot : slots_) slot.reset();
  current_ = nullptr;
  name_.reset();
  setsHolder_.reset();
  setsScroll_.reset();
  delete_.reset();
  clear_.reset();
  for (auto& arrow : arrows_) arrow.reset();
  for (auto& tip : tips_) tip.reset();
}
