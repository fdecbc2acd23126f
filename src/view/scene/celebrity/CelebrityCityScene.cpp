/*
 * Runs a celebrity's city: the 3D scene below, and over it the relation, the balances, the skill
 * row and the gift panel. onShow() takes the celebrity from a handover or asks for the list;
 * start() then opens the picture sheet, and build() draws once it is there. Gifts and lessons go
 * out as requests whose answers return through callBack(), which hands each to its own method.
 * These change the shared celebrity record first and then redraw from it. dispose() clears the
 * visit's state, since the scene can be shown again.
 */
#include "view/scene/celebrity/CelebrityCityScene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "model/celebrity/TeacherRequests.h"
#include "model/rtools/Lookups.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/celebrity/CelebrityCityScene3D.h"
#include "view/scene/celebrity/CelebrityGivePanel.h"
#include "view/scene/celebrity/CelebrityHouseScene.h"
#include "view/scene/celebrity/CelebrityPrivilegeIcons.h"
#include "view/scene/celebrity/CelebrityRules.h"
#include "view/scene/celebrity/Celebrity_Book_Item.h"
#include "view/scene/celebrity/Celebrity_City_Panel.h"
#include "view/scene/celebrity/MingrenInfoSkillBox.h"
#include "view/scene/celebrity/MingrenSkillTips.h"
#include "view/ui/skillTujian/SkillTujian.h"

namespace {

// Where the tutorial's arrow ends on the round button: just within its rim, where the tap lands on it.
constexpr Point kBackArrow{8, 40};
// At the first skill card's right edge, the bubble beside it: above the card it lay over the master's name plate,
// which on a short screen leaves it no room there.
constexpr Point kSkillArrow{222, 80};

constexpr char kSheet[] = "assets/images/ui/celebrityHouse/2";

constexpr int kAtlasLevel = 50;
constexpr int kShownSkills = 4;

constexpr Point kNameAt{10, 10};
constexpr double kBackFromRight = 90;
constexpr double kAtlasLeftOfBack = 90;
constexpr double kStripY = 85;
constexpr Size kCell{185, 184};
constexpr double kListWidth = 835;
constexpr double kListAboveBottom = 185;
constexpr double kGiveFromRight = 520, kGiveY = 150;

// Records left by the opener for the next onShow(), which saves that visit the request for the
// list.
struct Handover {
  Ref<InfoMingren> record;
  Ref<InfoMingrenTeacher> celebrity;
};
Handover& handed() { return singleton<Handover>(); }

}  // namespace

// Call it before the city is opened. The next onShow() takes the records out whether it uses them
// or not, so they serve one visit at most.
void CelebrityCityScene::handOver(Ref<InfoMingren> record, Ref<InfoMingrenTeacher> celebrity) {
  handed() = {std::move(record), std::move(celebrity)};
}

// Places count from 1, and the row is filled up to four: three skills give places 1, 2 and 3 and
// one entry with no skill and place 0, while five skills give five entries. Without a celebrity
// the list is empty, with no blank entries either.
std::vector<CelebrityCityScene::SkillEntry> CelebrityCityScene::skillEntries(const Ref<InfoMingrenTeacher>& celebrity) {
  std::vector<SkillEntry> entries;
  if (!celebrity) return entries;
  for (std::size_t i = 0; i < celebrity->skillList.size(); ++i) {
    entries.push_back({celebrity->skillList[i], static_cast<int>(i) + 1, celebrity});
  }
  while (std::ssize(entries) < kShownSkills) entries.push_back({nullptr, 0, celebrity});
  return entries;
}

// Sets isLearn on skills with status 0 that need no matter and whose relationshipID lies below
// num: at num 100, one at 99 is opened and one at 100 is not. Flags are set and never taken back,
// so repeated calls do no harm.
void CelebrityCityScene::unlockSkills(InfoMingrenTeacher& celebrity) {
  for (const auto& skill : celebrity.skillList) {
    if (skill->status == 0 && !skill->isLearn && skill->needMatterID == 0 && skill->relationshipID < celebrity.num) {
      skill->isLearn = true;
    }
  }
}

// Takes either an object with "teacher_id", which is kept as data for the way back, or a bare id.
// An object without a matching handover goes on to the request below, and its data stays in place
// for the answer.
void CelebrityCityScene::onShow(const Value& shown) {
  Handover visit = std::exchange(handed(), {});
  if (shown.isObject()) {
    data = shown;
    openingID_ = shown["teacher_id"].toInt();
    // The ids must agree, or records left for another celebrity would be shown under this one's
    // id.
    if (visit.celebrity && visit.celebrity->systemID == openingID_) {
      _infoMingren = visit.record;
      celebrity_ = visit.celebrity;
      return start();
    }
  } else {
    openingID_ = shown.toInt();
  }
  PHPServer::getInstance().sendData(
      TeacherRequests::GET_LIST, {playerId()},
      {.success = [this](const std::string& command, const Value& content) { callBack(command, content); },
       .noticeError = [this](const std::string& command, int code,
                             const std::string& message) { errorFun(command, code, message); }});
}

// Searches all areas for the id that opened the city, and goes on to start() only when it is
// found.
void CelebrityCityScene::listAnswered(const Value& content) {
  _infoMingren = make<InfoMingren>(content);
  for (const auto& area : _infoMingren->teacher) {
    for (const auto& teacher : area) {
      if (teacher->systemID == openingID_) celebrity_ = teacher;
    }
  }
  // A city for someone whom the list does not hold would stay blank with no way back: the house shows them all.
  if (!celebrity_) return Screens::open(GameManager::CELEBRITY_HOUSE);
  // build() picks the city's name by data["data"]["index"], and leave() hands data to the house. A
  // city opened by a bare id has neither, so the index is taken from the celebrity's area.
  if (!data.isObject()) data = Value::object({{"data", Value::object({{"index", celebrity_->area}})}});
  start();
}

void CelebrityCityScene::start() {
  // build() needs the sheet's pictures, so it runs as the callback of the sheet and not right
  // after this call.
  _bigImages = CBigImages::open(*this, kSheet, [this] { build(); });
}

void CelebrityCityScene::build() {
  GpuStageStart::start<CelebrityCityScene3D>();
  const Size window = StageArea::shown();
  // Moved back by the game's offsets, so that the positions below count from the corner of the
  // visible window.
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  // An index outside the areas falls on the nearest one, so the picture name always has an area's
  // number.
  const int area = std::clamp(data["data"]["index"].toInt(), 1, InfoMingren::kAreaCount);
  view_->addPicture(kNameAt, _bigImages, concat("cityName_", area));
  const auto back = view_->addAt<PSwfLoaderButton>(
      {window.width - kBackFromRight, 0},
      StatePaths{"assets/images/button/button_back_up", "assets/images/button/button_back_down"}, [this] { leave(); });

  // The strip takes input, or the gold's top-up button on it could not be tapped.
  const auto strip = view_->add<RSprite>(true);
  strip->addPicture({}, _bigImages, "txt");
  relation_ = strip->addLabel({120, 4}, "", {.size = 28, .bold = true});
  strip->addAt<RUserAssetsTF>({260, 4}, UserDataManager::TYPE_SILVER, 0x530E06);
  strip->addAt<RUserAssetsTF>({420, 4}, UserDataManager::TYPE_CREDIT, 0x530E06);
  strip->addAt<RUserAssetsTF>({580, 4}, UserDataManager::TYPE_GOLD, 0x530E06);
  // Centres a strip 720 wide: in a window of 960 it starts at x 120.
  strip->setPosition(std::floor((window.width - 720) / 2), kStripY);
  drawRelation();

  if (UserDataManager::getInstance().level >= kAtlasLevel) {
    view_->addAt<PBmpButton>({window.width - kBackFromRight - kAtlasLeftOfBack, 0}, _bigImages, "btn_tujian_",
                             [] { SkillTujian::open(); });
  }
  skills_ = view_->addAt<PMoveBoxPanel<Celebrity_Book_Item>>(
      {std::floor((window.width - kListWidth) / 2), window.height - kListAboveBottom},
      SlidingLayout{.box = kCell, .showNum = 4});
  skills_->setBtnNextX(skills_->btnNext()->x() - 20);
  skills_->setBtnPrevX(skills_->btnPrev()->x() - 5);
  // Comes after skills_ is set, as fillSkills() does nothing without the row.
  fillSkills();
  GuideManager::getInstance().registerTargets(*this, {{skills_, kGuide, kListPoint, kSkillArrow, GuideDirection::Left},
                                                      {back, kGuide, kBackPoint, kBackArrow, GuideDirection::Right}});
  // Once the gift is given, the way back to the house, and from there to the city: it closes the master's city.
  GuideManager::getInstance().registerTargets(
      *back, {{back, 0, GuideSystemData::wayBackPoint, kBackArrow, GuideDirection::Right, {}, true}},
      {kGuide, kGiftGuide});
}

Ref<CelebrityCityScene3D> CelebrityCityScene::getscene3D() { return GpuStageStart::getChild<CelebrityCityScene3D>(); }

void CelebrityCityScene::drawRelation() {
  // Either can be missing: the label exists from build() on, and dispose() empties both.
  if (!relation_ || !celebrity_) return;
  // The left number is red until the relation is full: 30 of 100 shows a red 30 before a brown
  // /100, and 100 of 100 is brown throughout.
  const bool full = celebrity_->num >= celebrity_->maxNum;
  relation_->setHtml(concat("<font color='", full ? "#530e06" : "#e60000", "'>", celebrity_->num,
                            "</font><font color='#530e06'>/", celebrity_->maxNum, "</font>"));
}

void CelebrityCityScene::fillSkills() {
  // Replaces the entries of the whole row, which is how a learnt skill comes to show its new
  // state.
  if (skills_) skills_->setData(skillEntries(celebrity_));
}

// ---- Requests.

void CelebrityCityScene::initServer() {
  // The request needs the celebrity's systemID, so nothing is sent before he is known.
  if (!celebrity_) return;
  PHPServer::getInstance().sendData(
      TeacherRequests::GIFT_LIST, {playerId(), celebrity_->systemID, true},
      {.success = [this](const std::string& command, const Value& content) { callBack(command, content); },
       .noticeError = [this](const std::string& command, int code,
                             const std::string& message) { errorFun(command, code, message); }});
}

// An ordinary gift is the gold request with 0 in the fourth place; the order is player, celebrity,
// item, that 0, count.
void CelebrityCityScene::sendGive(int systemID, int itemID, int count) {
  sendGiveGold({playerId(), systemID, itemID, 0, count});
}

void CelebrityCityScene::sendGiveGold(const Value::List& arguments) {
  // Closed again by callBack() or errorFun(), whichever the request ends in.
  RCircleLoading::show({}, 0);
  PHPServer::getInstance().sendData(
      TeacherRequests::GIVE, arguments,
      {.success = [this](const std::string& command, const Value& content) { callBack(command, content); },
       .noticeError = [this](const std::string& command, int code,
                             const std::string& message) { errorFun(command, code, message); }});
}

// The box must hold a skill, since its id is read; blank entries of the row have none.
void CelebrityCityScene::onBtnChuanshouHandler(MingrenInfoSkillBox& box) {
  if (celebrity_) onBtnChuanshou(celebrity_->systemID, box.info->id, celebrity_);
}

void CelebrityCityScene::onBtnChuanshou(int systemID, int skillID, Ref<InfoMingrenTeacher> celebrity) {
  // Kept with the request because a lesson can be asked for while no city is shown;
  // lessonAnswered() then finds the celebrity here. A second lesson replaces the first one's
  // celebrity.
  lessonFor_ = std::move(celebrity);
  RCircleLoading::show({}, 0);
  PHPServer::getInstance().sendData(
      TeacherRequests::LEARN, {playerId(), systemID, skillID},
      {.success = [this](const std::string& command, const Value& content) { callBack(command, content); },
       .noticeError = [this](const std::string& command, int code,
                             const std::string& message) { errorFun(command, code, message); }});
}

// Serves every request of the city: the loading sign goes whatever failed, and a failed gift or
// lesson leaves the city as it was.
void CelebrityCityScene::errorFun(const std::string& command, int, const std::string&) {
  RCircleLoading::close();
  // Without its list, a city opened by a celebrity's id has nothing to show and no way back.
  if (command == TeacherRequests::GET_LIST && isShown() && !view_) Screens::open(GameManager::CELEBRITY_HOUSE);
}

// ---- Answers. Balances and records change even when the city has closed; only the drawing waits for it.

void CelebrityCityScene::callBack(const std::string& command, const Value& content) {
  // The gift list is asked for without a loading sign, so its answer must not close the one of a
  // gift or lesson still under way.
  if (command != TeacherRequests::GIFT_LIST) RCircleLoading::close();
  if (command == TeacherRequests::LEARN) return lessonAnswered(content);
  if (command == TeacherRequests::GIVE) return giftAnswered(content);
  if (!isShown()) return;
  if (command == TeacherRequests::GET_LIST) return listAnswered(content);
  if (command == TeacherRequests::GIFT_LIST) return giftListAnswered(content);
}

void CelebrityCityScene::giftListAnswered(const Value& content) {
  infoMingrenItemList = make<InfoMingrenItemList>(content);
  const Size window = StageArea::shown();
  // Each answer builds a new panel, so the one before is disposed of first, or both would stand in
  // the same place.
  if (give_) give_->dispose();
  give_ = view_->addAt<CelebrityGivePanel>({window.width - kGiveFromRight, kGiveY}, true);
  give_->initPanel(_bigImages, infoMingrenItemList, celebrity_);
  if (view_) icons_.showFromList(*view_, *_infoMingren);
}

void CelebrityCityScene::giftAnswered(const Value& content) {
  UserDataManager& user = UserDataManager::getInstance();
  // A balance of -1 means no change here: 500 is written as the new total, not added, and -1
  // leaves the stored one alone. The same holds for the two values below.
  if (content["gold_balance"].toNumber() != -1)
    user.updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
  if (content["gold_sliver"].toNumber() != -1)
    user.updateSingle(UserDataManager::TYPE_SILVER, content["gold_sliver"].toNumber());
  if (infoMingrenItemList && content["gold_xihaopin"].toNumber() != -1) {
    infoMingrenItemList->xihaoPin = content["gold_xihaopin"].toInt();
  }
  // dispose() empties celebrity_, so an answer that arrives after the city has closed books the
  // balances above and ends here.
  if (!celebrity_) return;
  // The new relation is stored first, because unlockSkills(), drawRelation() and the celebrity's
  // talk all read it.
  celebrity_->num = content["relation_num"].toInt();
  const auto gains = CelebrityRules::sumGains(content);
  const int gifts = gains.gifts;
  GuideManager::getInstance().done({kGivePoint});
  if (gains.listed) SFloatTextEff::getInstance().floatHtmlQueue(CelebrityRules::gainLines(gains));
  // Done before the test for a shown city, so that the record is right even when nothing is
  // redrawn.
  unlockSkills(*celebrity_);
  if (!isShown()) return;
  drawRelation();
  if (give_) give_->given(gifts);
  if (const auto scene = getscene3D())
    scene->say(Lan::t(CelebrityRules::relationTalk(celebrity_->num, celebrity_->maxNum)));
  // The entries point to the same skills that unlockSkills() has just changed, so the cells need a
  // refresh and no new data.
  if (skills_) {
    for (const auto& cell : skills_->boxList()) cell->refreshData();
  }
}

// Serves lessons asked for in the city and those asked for elsewhere. Either way the celebrity's
// record is marked; after that an open city refills its row, and otherwise the city panel, if
// there is one, is told the skill's new state and colours.
void CelebrityCityScene::lessonAnswered(const Value& content) {
  const int skillID = content["system_skill_id"].toInt();
  const bool open = isShown() && celebrity_;
  // An open city uses its own celebrity; otherwise it is the one that onBtnChuanshou() kept with
  // the request.
  const Ref<InfoMingrenTeacher> owner = open ? celebrity_ : lessonFor_;
  if (owner) owner->markLearnt(skillID);
  if (open) return fillSkills();
  if (owner && Celebrity_City_Panel::inst) {
    Celebrity_City_Panel::inst->changeSkillStatus(owner->systemID, skillID, content["colors"].toInt());
  }
}

// ---- Privileges and leaving.

void CelebrityCityScene::openTequan(bool open, int id) {
  // The icons are drawn from the record, so nothing happens until a handover or the list has
  // brought it.
  if (!_infoMingren) return;
  icons_.openTequan(view_.get(), *_infoMingren, open, id);
}

void CelebrityCityScene::leave() {
  GuideManager::getInstance().done({kBackPoint});
  // A copy: closing the city empties its own.
  const Value back = data;
  Screens::open(GameManager::CELEBRITY_HOUSE, back);
}

// lessonFor_ is not emptied: the answer to a lesson may come after the close and still has to find
// its celebrity.
void CelebrityCityScene::dispose() {
  GuideManager::getInstance().clear({kListPoint, kBackPoint, kGivePoint});
  // Asked first, so that getInstance() is not called just to dispose of tips that were never
  // shown.
  if (MingrenSkillTips::exists()) MingrenSkillTips::getInstance().dispose();
  GpuStageStart::stop();
  BasicScene::dispose();
  _bigImages = nullptr;
  _infoMingren = nullptr;
  infoMingrenItemList = nullptr;
  // Must be emptied: listAnswered() derives the area only when data is no object, so a leftover
  // would carry this visit's area into the next one.
  data = Value();
  celebrity_ = nullptr;
  openingID_ = 0;
  // errorFun() takes a missing view for a city that was never drawn, so the next visit has to
  // start without one.
  view_ = nullptr;
  relation_ = nullptr;
  skills_ = nullptr;
  give_ = nullptr;
  icons_.clear();
}
