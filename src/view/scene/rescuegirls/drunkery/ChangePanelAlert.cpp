/*
 * Shows one fighter beside a list of what can be put on it, and carries out the exchange. The hero
 * card calls ask(), whose request leads to an INIT event of ChangeDataManager; the matching draw
 * method then collects the cached records, puts the worn one in front and hands the rows to
 * drawRows(). A tap on a row goes through tapped() to change(), and its callback moves records
 * between the cache and the fighter, then redraws. With _isZyt the panel works on the Pq maps and
 * applies changes without a request.
 */
#include "view/scene/rescuegirls/drunkery/ChangePanelAlert.h"

#include <algorithm>

#include "core/GameManager.h"
#include "model/UserDataManager.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/rescuegirls/common/DiziSkillBox.h"
#include "view/scene/rescuegirls/common/HeroInfo.h"
#include "view/scene/rescuegirls/drunkery/ChangeListTitle.h"
#include "view/scene/rescuegirls/drunkery/DrunkeryScene.h"
#include "view/scene/rescuegirls/drunkery/ItemNpc.h"
#include "view/scene/rescuegirls/drunkery/ItemPet.h"
#include "view/scene/rescuegirls/drunkery/ItemSkill.h"
#include "view/scene/rescuegirls/drunkery/ItemXinfa.h"
#include "view/scene/rescuegirls/drunkery/StandByPanel.h"
#include "view/scene/rescuegirls/model/ChangeDataManager.h"
#include "view/scene/rescuegirls/model/VoXiake.h"

namespace rescuegirls {
namespace {

constexpr Size kArea{960, 560};
constexpr Point kHero{20, 20}, kTitle{500, 0}, kList{500, 44};
constexpr Padding kRowSlices(20);
constexpr char kNonePicture[] = "assets/images/img/img_none.png";

// Copies the references, not the records, so the list shares its objects with the cache. upPos is
// reset because a record may still carry the mark of an earlier time on the fighter; the draw
// methods mark the worn one afterwards. A map that does not exist yet gives an empty list.
template <class Record>
std::vector<Ref<Record>> valuesOf(const RecordMap<Record>& map) {
  std::vector<Ref<Record>> values;
  if (!map) return values;
  for (const auto& [key, record] : *map) {
    record->upPos = 0;
    values.push_back(record);
  }
  return values;
}

template <class Record, class Grade>
void byGrade(std::vector<Ref<Record>>& list, Grade grade) {
  // The highest grade comes first, and the stable sort keeps records of equal grade in the map's
  // order.
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return grade(*a) > grade(*b); });
}

// One row a record, each told of the taps on its button.
template <class Row, class Record, class... Extra>
std::vector<Ref<AdjustRow>> rowsFor(const std::vector<Ref<Record>>& records, const AdjustRow::TapHandler& onTap,
                                    Extra... extra) {
  std::vector<Ref<AdjustRow>> rows;
  for (const auto& record : records) {
    const auto row = make<Row>(DrunkeryScene::getInstance().bigImages, onTap, extra...);
    row->update(record);
    rows.push_back(row);
  }
  return rows;
}

// Returns a record to the cache as not worn. The map is created if there is none yet, and a record
// already under that key is replaced.
template <class Record>
void putBack(RecordMap<Record>& map, int key, const Ref<Record>& record) {
  if (!map) map.emplace();
  record->upPos = 0;
  (*map)[key] = record;
}

template <class Record>
void takeOut(RecordMap<Record>& map, int key) {
  // A missing map or key is no error here.
  if (map) map->erase(key);
}

}  // namespace

ChangePanelAlert::ChangePanelAlert(Ref<VoXiake> data, bool isZyt, int changeType, int skillPos)
    : BasicPanelAlert("ChangePanelAlert"),
      _data(std::move(data)),
      _isZyt(isZyt),
      _changeType(changeType),
      _initSkillPos(skillPos) {}

void ChangePanelAlert::build() {
  const auto sheet = DrunkeryScene::getInstance().bigImages;
  // The row constructor reads these two bitmaps, so they are made before any event can draw a
  // list.
  ITEM_BMD1 = RTools::getGrid9BitmapData(sheet->getBitmapData("change/item"), AdjustRow::kSize.width,
                                         AdjustRow::kSize.height, kRowSlices);
  ITEM_BMD2 = RTools::getGrid9BitmapData(sheet->getBitmapData("change/item_hover"), AdjustRow::kSize.width,
                                         AdjustRow::kSize.height, kRowSlices);
  addChrome(0.9, sheet->getBitmap("change/title"), [this] { dispose(); });
  const auto area = addAt<RSprite>(
      {(GameManager::stageWidth - kArea.width) / 2, (GameManager::stageHeight - kArea.height) / 2 + 20}, true);
  area->addPicture({}, sheet, "change/bg");
  hero_ = area->addAt<HeroInfo>(
      kHero, [this] { ask(kPets); }, [this] { ask(kXinfas); }, [this] { ask(kSkills); }, [this] { ask(kDisciples); },
      [this](int selectedSkill, int selectedPos, int otherSkill, int otherPos) {
        swapSkills(selectedSkill, selectedPos, otherSkill, otherPos);
      });
  _listTitle = area->addAt<ChangeListTitle>(kTitle, sheet);
  rowsHolder_ = make<RSprite>(true);
  list_ = area->addAt<SVSimpleScroll>(kList, kListWidth, kListHeight, rowsHolder_, 0, true);

  ChangeDataManager& cache = ChangeDataManager::getInstance();
  // The listeners stand before the first ask() at the end of build(), so an answer cannot arrive
  // unheard.
  listen(cache, ChangeDataManager::DIZI_INIT, [this] { drawDisciples(); });
  listen(cache, ChangeDataManager::SKILL_INIT, [this] { drawSkills(); });
  listen(cache, ChangeDataManager::XINFA_INIT, [this] { drawXinfas(); });
  listen(cache, ChangeDataManager::PET_INIT, [this] { drawPets(); });
  hero_->bindVO(_data);
  // Opened for skills, the panel selects the given slot on the hero card and sends no request from
  // here; for the other lists it asks at once.
  if (_changeType == kSkills) {
    if (_initSkillPos > 0) hero_->selectSkillPos(_initSkillPos);
  } else if (_changeType >= kDisciples && _changeType < kSkills) {
    ask(_changeType);
  }
}

void ChangePanelAlert::ask(int list) {
  // The table is indexed by the list number, in the order disciples, pets, inner arts, skills.
  // ChangeListTitle numbers its types in another order, so the two sets of constants must not be
  // mixed.
  static constexpr const char* kRequests[] = {
      ChangeDataManager::GIRLSERVICE_SETDIZIINIT, ChangeDataManager::GIRLSERVICE_SETPETINIT,
      ChangeDataManager::GIRLSERVICE_SETXINFAINIT, ChangeDataManager::GIRLSERVICE_SETSKILLINIT};
  const Value::List args = list == kDisciples ? Value::List{playerId()} : Value::List{playerId(), 0};
  ChangeDataManager::getInstance().reqData(kRequests[list], args);
}

AdjustRow::TapHandler ChangePanelAlert::onTap() {
  return [this](AdjustRow& row, int upPos) { tapped(row, upPos); };
}

void ChangePanelAlert::drawDisciples() {
  ChangeDataManager& cache = ChangeDataManager::getInstance();
  auto& map = _isZyt ? cache.diziPqHash : cache.diziHash;
  std::vector<Ref<VoNpc>> records = valuesOf(map);
  byGrade(records, [](const VoNpc& each) { return each.colors; });
  if (_data->user_npc_id > 0) {
    // Outside _isZyt the worn disciple gets a row of its own, built from the fighter and put in
    // front after the sort. With _isZyt no row is added: only a disciple that the map still holds
    // is marked.
    if (!_isZyt) {
      const auto worn = _data->toNpc();
      worn->upPos = 1;
      records.insert(records.begin(), worn);
    } else if (map && map->contains(_data->user_npc_id)) {
      // The list holds the same object, so its row is marked as well. This has to follow
      // valuesOf(), which clears upPos, and come before the rows are made.
      map->at(_data->user_npc_id)->upPos = 1;
    }
  }
  drawRows(ChangeListTitle::kDisciples, rowsFor<ItemNpc>(records, onTap()));
}

void ChangePanelAlert::drawSkills() {
  ChangeDataManager& cache = ChangeDataManager::getInstance();
  std::vector<Ref<VoSkill>> records = valuesOf(_isZyt ? cache.skillPqHash : cache.skillHash);
  byGrade(records, [](const VoSkill& each) { return each.colors; });
  // The worn skill depends on the slot chosen on the hero card. With no slot chosen, or an empty
  // one, the list holds just the cached skills.
  if (const DiziSkillBox* slot = hero_->currSkill(); slot && slot->skillID() > 0) {
    if (const auto worn = _data->skillRecord(slot->position)) {
      worn->upPos = 1;
      records.insert(records.begin(), worn);
    }
  }
  drawRows(ChangeListTitle::kSkills, rowsFor<ItemSkill>(records, onTap(), cache.forbition_wugong));
}

void ChangePanelAlert::drawXinfas() {
  ChangeDataManager& cache = ChangeDataManager::getInstance();
  // Inner arts are not sorted by grade: they keep the map's order behind the worn one.
  std::vector<Ref<VoXinfa>> records = valuesOf(_isZyt ? cache.xinfaPqHash : cache.xinfaHash);
  if (_data->xinfa_id > 0) {
    const auto worn = make<VoXinfa>(_data->xinfa_id);
    worn->upPos = 1;
    records.insert(records.begin(), worn);
  }
  drawRows(ChangeListTitle::kXinfas, rowsFor<ItemXinfa>(records, onTap()));
}

void ChangePanelAlert::drawPets() {
  ChangeDataManager& cache = ChangeDataManager::getInstance();
  std::vector<Ref<VoPetInfo>> records = valuesOf(_isZyt ? cache.petPqHash : cache.petHash);
  byGrade(records, [](const VoPetInfo& each) { return each.pet_color; });
  if (_data->petInfo && _data->petInfo->id > 0) {
    // The fighter's own pet record is marked, not a copy; putBack() clears the mark when the pet
    // returns to the cache.
    _data->petInfo->upPos = 1;
    records.insert(records.begin(), _data->petInfo);
  }
  drawRows(ChangeListTitle::kPets, rowsFor<ItemPet>(records, onTap()));
}

// Replaces the whole list. The old rows are disposed of and the holder is emptied, which also
// removes the picture of an empty list, before the new rows come in. The title counts the worn
// item's row too.
void ChangePanelAlert::drawRows(int titleType, std::vector<Ref<AdjustRow>> rows) {
  for (const auto& row : rows_) row->dispose();
  rowsHolder_->discardChildren();
  rows_ = std::move(rows);
  _listTitle->update(titleType, static_cast<int>(rows_.size()));
  if (rows_.empty()) {
    rowsHolder_->addImage({0, 0}, kNonePicture);
    // An empty list gets the height of the view, so the picture fits without scrolling.
    return list_->updateContentHeight(kListHeight, 0, false);
  }
  for (size_t i = 0; i < rows_.size(); ++i) rowsHolder_->addChild(rows_[i], {0, kRowPitch * i});
  list_->updateContentHeight(kRowPitch * rows_.size(), 0);
}

// Runs `apply` when the change holds: at once with _isZyt, else on the request's success, so a
// failed request leaves the fighter and the cache as they were.
void ChangePanelAlert::change(const std::string& request, Value::List args, std::function<void(const Value&)> apply) {
  // This runs inside the row's tap, and the redraw in `apply` disposes of that row. Callers
  // therefore take their record from the row first and do not touch the row after change().
  if (_isZyt) return apply(Value());
  // The player's id leads each request: for player 7, disciple 12 and place 2 the list {12, 2}
  // becomes {7, 12, 2}, and taking that disciple off sends {7, 0, 2}.
  args.insert(args.begin(), playerId());
  RCircleLoading::send(request, args, {.success = guard(std::move(apply))});
}

// One handler serves all four lists, and the row's type tells which part of the fighter changes. A
// mark above 0 means the item is worn, so the tap takes it off; otherwise it replaces what is
// worn.
void ChangePanelAlert::tapped(AdjustRow& row, int upPos) {
  if (!_data) return;
  const bool off = upPos > 0;
  const int pos = _data->pos_id;
  if (auto* npc = dynamic_cast<ItemNpc*>(&row)) {
    const Ref<VoNpc> record = npc->data();
    if (!record) return;
    change(GIRLSERVICE_SETDIZI, {off ? 0 : record->user_npc_id, pos}, [this, record, off](const Value& answer) {
      ChangeDataManager& cache = ChangeDataManager::getInstance();
      auto& map = _isZyt ? cache.diziPqHash : cache.diziHash;
      VoXiake& fighter = *_data;
      if (off) {
        // Back under its own id, the disciple appears in the next list as one to choose, while the
        // fighter's fields are emptied.
        putBack(map, record->user_npc_id, record);
        fighter.user_npc_id = 0;
        fighter.updateNpcTb(0);
        fighter.user_npc_name.clear();
        fighter.level = fighter.icon_id = fighter.power = 0;
      } else {
        // toNpc() builds the record from the fighter's present fields, so the old disciple goes
        // back before takeDisciple() overwrites them.
        if (fighter.user_npc_id > 0) putBack(map, fighter.user_npc_id, fighter.toNpc());
        takeOut(map, record->user_npc_id);
        fighter.takeDisciple(*record);
      }
      fighter.owner_id = fighter.uid = playerId();
      // The number comes from the server's answer, and with _isZyt there is none.
      if (!_isZyt) StandByPanel::getInstance().udpateWarNum(answer["fight_num"].toInt());
      fighter.noticeChange();
      drawDisciples();
    });
  } else if (auto* xinfa = dynamic_cast<ItemXinfa*>(&row)) {
    const Ref<VoXinfa> record = xinfa->info();
    if (!record) return;
    change(GIRLSERVICE_SETXINFA, {off ? 0 : record->xinfaID, pos}, [this, record, off](const Value&) {
      ChangeDataManager& cache = ChangeDataManager::getInstance();
      auto& map = _isZyt ? cache.xinfaPqHash : cache.xinfaHash;
      if (off) {
        putBack(map, record->xinfaID, record);
        _data->updateXinfaTb(0);
      } else {
        // The old inner art returns as a new record made from its id, while xinfa_id still names
        // it.
        if (_data->xinfa_id > 0) putBack(map, _data->xinfa_id, make<VoXinfa>(_data->xinfa_id));
        takeOut(map, record->xinfaID);
        _data->updateXinfaTb(record->xinfaID);
      }
      _data->noticeChange();
      drawXinfas();
    });
  } else if (auto* pet = dynamic_cast<ItemPet*>(&row)) {
    const Ref<VoPetInfo> record = pet->data();
    if (!record) return;
    change(GIRLSERVICE_SETPET, {off ? 0 : record->id, pos}, [this, record, off](const Value&) {
      ChangeDataManager& cache = ChangeDataManager::getInstance();
      auto& map = _isZyt ? cache.petPqHash : cache.petHash;
      if (off) {
        putBack(map, record->id, record);
        _data->petInfo = nullptr;
        _data->pet_id = 0;
      } else {
        if (_data->petInfo && _data->petInfo->id > 0) putBack(map, _data->petInfo->id, _data->petInfo);
        takeOut(map, record->id);
        _data->petInfo = record;
        // The fighter's pet_id is a different field from the record's id, which keys the cache and
        // goes into the request.
        _data->pet_id = record->pet_id;
      }
      _data->noticeChange();
      drawPets();
    });
  } else if (auto* skill = dynamic_cast<ItemSkill*>(&row)) {
    const Ref<VoSkill> record = skill->info();
    const DiziSkillBox* slot = hero_->currSkill();
    // A skill needs a chosen slot to go into; without one the tap does nothing.
    if (!record || !slot) return;
    // The slot number is copied now, because another slot may be chosen before the answer arrives.
    const int s = slot->position;
    // The last argument is 0 for putting on and taking off; swapSkills() sends the same request
    // with a slot number there.
    change(GIRLSERVICE_SETSKILL, {off ? 0 : record->systemSkillID, s, pos, 0}, [this, record, off, s](const Value&) {
      ChangeDataManager& cache = ChangeDataManager::getInstance();
      auto& map = _isZyt ? cache.skillPqHash : cache.skillHash;
      if (off) {
        putBack(map, record->systemSkillID, record);
        // The slot's skill id and its record in skillListHash describe the same skill and have to
        // change together.
        _data->skillAt(s) = 0;
        _data->skillListHash.erase(s);
      } else {
        // The replaced skill is filed under the id still in the slot, so this comes before the
        // slot takes the new id.
        if (const auto worn = _data->skillRecord(s)) putBack(map, _data->skillAt(s), worn);
        takeOut(map, record->systemSkillID);
        _data->skillAt(s) = record->systemSkillID;
        record->upPos = 1;
        record->pos_id = s;
        _data->skillListHash[s] = record;
      }
      _data->noticeChange();
      drawSkills();
    });
  }
}

// Exchanges the skills of two slots. With skill 11 in slot 1 selected and 15 in slot 3, slot 3
// ends with 11 and slot 1 with 15. The cache maps stay untouched, since both skills remain on the
// fighter.
void ChangePanelAlert::swapSkills(int selectedSkill, int selectedPos, int otherSkill, int otherPos) {
  // Both records are held from here on, because the callback erases their entries before it files
  // them again.
  const Ref<VoSkill> selectedRecord = _data->skillRecord(selectedPos);
  const Ref<VoSkill> otherRecord = _data->skillRecord(otherPos);
  change(GIRLSERVICE_SETSKILL, {otherSkill, otherPos, _data->pos_id, selectedPos}, [=, this](const Value&) {
    _data->skillAt(otherPos) = selectedSkill;
    _data->skillAt(selectedPos) = otherSkill;
    // Both entries go first, so if one slot was empty, the slot its partner leaves ends without a
    // record.
    _data->skillListHash.erase(selectedPos);
    _data->skillListHash.erase(otherPos);
    if (selectedRecord) {
      // The record's own slot number has to follow the key it is filed under.
      selectedRecord->pos_id = otherPos;
      _data->skillListHash[otherPos] = selectedRecord;
    }
    if (otherRecord) {
      otherRecord->pos_id = selectedPos;
      _data->skillListHash[selectedPos] = otherRecord;
    }
    _data->noticeChange();
    drawSkills();
  });
}

void ChangePanelAlert::dispose() {
  GuideManager::getInstance().registerTargets(StandByPanel::getInstance(),
                                              {{nullptr, 1091, 109105}, {nullptr, 1091, 109106}});
  BasicPanelAlert::dispose();
  // The panel keeps its own references to the rows, so it disposes of them itself and then lets go
  // of the widgets.
  for (const auto& row : rows_) row->dispose();
  rows_.clear();
  hero_ = nullptr;
  rowsHolder_ = nullptr;
  list_ = nullptr;
  _listTitle = nullptr;
  // The bitmaps are shared by all rows and dropped here, so rows can be made only between build()
  // and dispose().
  ITEM_BMD1 = ITEM_BMD2 = nullptr;
}

}  // namespace rescuegirls
