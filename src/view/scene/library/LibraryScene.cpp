/*
 * Carries the library's exchange with the server and spreads each answer over the 3D shelves, the
 * information panel and the cultivation bar. onShow opens the sheet, build creates the widgets and
 * asks for the store list, and selecting a book sets chosen_ and skillTb_, without which
 * cultivation and break-through do nothing. Skill information is cached by skill id and dropped
 * before a request that may change it. Gained experience is added to the display in place, while a
 * new level selects the book again under its new id. The 3D scene can be absent, so it is fetched
 * and tested at each use.
 */
#include "view/scene/library/LibraryScene.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "model/skill/InfoSkillLevelUp.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/FramePorts.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/library/LibraryScene3D.h"
#include "view/scene/library/books/Book.h"
#include "view/scene/library/books/LibrarySkillUpgrade.h"
#include "view/scene/library/panels/Ligrary_Player_Info_Panel.h"
#include "view/scene/library/panels/SelectListAlert.h"
#include "view/ui/cangjingge/widgets/CultivationAnswers.h"
#include "view/ui/cangjingge/widgets/XiulianBot.h"
#include "view/ui/skillTujian/SkillTujian.h"

using namespace CultivationAnswers;

namespace {

constexpr char kSheet[] = "assets/images/ui/library/1";
constexpr Point kTitleAt{16, 8};
constexpr int kCloseFromRight = 90;
constexpr Point kCloseArrowTip{4, 38};
constexpr int kAtlasFromRight = 180;
constexpr double kInfoFromRight = 340;
constexpr double kInfoTop = 100;
constexpr Point kBarUnderRing{0, -20};
// The martial-spirit offer of the low-resource gifts.
constexpr int kWuhunGift = 4;

}  // namespace

// A jump record is kept for the way back in leave(). Other data names the skill to bring forward,
// either as an object with skillID or as a bare number.
void LibraryScene::onShow(const Value& data) {
  if (const auto jump = InfoSystemJump::fromData(data)) {
    infoJump_ = jump;
  } else {
    librarySceneData = data.isObject() ? data["skillID"].toInt() : data.toInt();
  }
  // The widgets take their pictures from the sheet, so building waits for its callback.
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void LibraryScene::build() {
  // The scene is laid out for the design size; its view starts at the screen's corner.
  view_ = addAt<RSprite>(Point(-GameManager::offsetX, -GameManager::offsetY), true);
  const auto close = view_->addAt<PSwfLoaderButton>(
      StageArea::fromTopRight({-kCloseFromRight, 0}),
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"},
      [this] { leave(); });
  // Once the tutorial's cultivation is done, its next step is back in the city.
  GuideManager::getInstance().registerTargets(
      *close, {{close, 0, GuideSystemData::wayBackPoint, kCloseArrowTip, GuideDirection::Right}});
  view_->addPicture(kTitleAt, sheet_, "cangJingge/title");
  GpuStageStart::start<LibraryScene3D>();
  if (UserDataManager::getInstance().level >= kAtlasLevel) {
    view_->addAt<PBmpButton>(StageArea::fromTopRight({-kAtlasFromRight, 0}), sheet_, "cangJingge/btn_tujian_",
                             [] { SkillTujian::open(); });
  }
  // Centred vertically, but not above 100: on a stage 700 high, a panel 560 high would get (700 -
  // 560) / 2 = 70 and is put at 100 instead.
  const double infoY =
      std::max(kInfoTop, std::floor((GameManager::stageHeight - Ligrary_Player_Info_Panel::kSize.height) / 2));
  info_ = view_->addChild(make<Ligrary_Player_Info_Panel>(StageArea::shown().width - kInfoFromRight, infoY, *this));
  bot_ = view_->addChild(make<XiulianBot>(this));
  bot_->onSKillUP = [this] { cultivate(); };
  bot_->onBreak = [this] { breakThrough(); };
  // A first place, which holds until changexiulianBotXY is given the ring's bounds.
  bot_->setPosition(std::floor((GameManager::stageWidth - 420) / 2), GameManager::stageHeight - 140);
  // A bought low-resource offer changes the balance without a word to the scene.
  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, [this] { bot_->updataPossess(); });
  // Asked for after the widgets exist, because showInformation writes to info_ and bot_ without
  // testing them.
  initServer();
}

void LibraryScene::initServer() {
  PHPServer::getInstance().sendData(kStore, {playerId()},
                                    {.success = guard([this](const Value& content) { storeAnswered(content); }),
                                     .noticeError = RCircleLoading::close});
}

void LibraryScene::storeAnswered(const Value& content) {
  const SkillEntries entries = InfoSkillEntry::fromStore(content);
  if (const auto gpu = LibraryScene3D::current()) return gpu->addMoveVertical3Ddata(entries);
  // The shelves are not built yet: they take the list when they are.
  waitingStore_ = entries;
  hasWaitingStore_ = true;
}

SkillEntries LibraryScene::takeWaitingStore() {
  hasWaitingStore_ = false;
  // Moves the list out and leaves an empty one, so a second call returns nothing unless another
  // answer was stored in between.
  return std::exchange(waitingStore_, {});
}

void LibraryScene::findSkill(int skillId) {
  if (const auto gpu = LibraryScene3D::current()) gpu->findSkill(skillId);
}

// Sets chosen_ and skillTb_ before anything is shown, because showInformation and
// informationAnswered both work against skillTb_. A cached record is shown at once without a
// request; otherwise informationAnswered finishes the work.
void LibraryScene::selectedItemBox_1(const Ref<InfoSkillEntry>& entry) {
  if (!entry) return;
  chosen_ = entry;
  skillTb_ = getTb<SkillTb>(entry->skillId());
  if (const auto gpu = LibraryScene3D::current()) gpu->addSkillLevel(entry->level);
  if (const auto information = cached(entry->skillId())) return showInformation(*information);
  PHPServer::getInstance().sendData(kInformation, {playerId(), entry->skillId()},
                                    {.success = guard([this](const Value& answer) { informationAnswered(answer); }),
                                     .noticeError = RCircleLoading::close});
}

// Returns null on a miss, which selectedItemBox_1 takes as the cue to ask the server.
Ref<InfoSkillLevelUp> LibraryScene::cached(int skillId) const {
  const auto found =
      std::ranges::find_if(cache_, [skillId](const auto& record) { return record->system_skill_id == skillId; });
  return found == cache_.end() ? nullptr : *found;
}

// Removes all records of the id, not just the first: informationAnswered appends without looking,
// so a book selected twice before its answer came can have two.
void LibraryScene::dropCached(int skillId) {
  std::erase_if(cache_, [skillId](const auto& record) { return record->system_skill_id == skillId; });
}

void LibraryScene::informationAnswered(const Value& answer) {
  const auto information = make<InfoSkillLevelUp>(answer);
  // Cached even when the player has moved on, so coming back to that book needs no new request.
  cache_.push_back(information);
  // An answer that comes after the player has moved on to another book is that other skill's no more.
  if (skillTb_ && information->system_skill_id == skillTb_->id) showInformation(*information);
}

// Relies on the next level of a skill standing at id + 1 in the table; a missing row counts as no
// next level.
bool LibraryScene::hasNextLevel() const { return skillTb_ && getTb<SkillTb>(skillTb_->id + 1); }

void LibraryScene::showInformation(const InfoSkillLevelUp& information) {
  if (!skillTb_) return;
  // Copied into the scene because stepAnswered goes on counting from these values without a new
  // information record.
  exp_ = information.exp;
  fullExp_ = information.level_up_full_exp;
  isTop_ = information.is_top;
  relation_ = information.relation();
  relationMax_ = information.teacher_realtion_max;
  needMatter_ = information.level_up_need_matter;
  skillTb_->level_init = information.level;

  bot_->txt_wgName->setHtml(
      concat("<font color='", RTools::getTFColorHtml(skillTb_->colors), "'>", escapeHtml(skillTb_->name()), "</font>"));
  bot_->txt_lev->setHtml(Lan::t(kLevelText, RTools::numToCN(information.level)));
  const auto next = getTb<SkillTb>(skillTb_->id + 1);
  const std::string current = effectText(skillTb_->desc_effect());
  const std::string nextText = next ? effectText(next->desc_effect()) : Lan::t(kTopText);
  showProgress(false);
  // The break-through item counts only at full experience: with an item named, 500 of 500 passes
  // true to the panel and 499 of 500 passes false.
  const bool full = exp_ >= fullExp_;
  info_->updateRt(&information, !needMatter_.empty() && full);
  info_->updateZhenQi(static_cast<int>(skillTb_->need_zhenqi));
  info_->update(current, nextText, skillTb_->id);
  bot_->update(&information, full, isTop_);
  if (isTop_) {
    if (const auto gpu = LibraryScene3D::current()) {
      if (const auto book = gpu->selectedBook()) book->setTop(true);
    }
  }
}

// Draws from exp_ and fullExp_, so both must be up to date before the call. The label shows the
// plain percentage, while the ring's value is worked out from it together with the skill and
// whether a next level exists.
void LibraryScene::showProgress(bool animate) {
  const int percent = SkillProgress::percent(exp_, fullExp_);
  bot_->txt_levExp->setHtml(SkillProgress::percentText(percent));
  const int ring = SkillProgress::ringPercent(percent, skillTb_ ? skillTb_->id : 0, hasNextLevel());
  if (const auto gpu = LibraryScene3D::current()) gpu->start(ring, animate);
}

void LibraryScene::cultivate() {
  if (!chosen_ || !skillTb_) return;
  RCircleLoading::showAlpha();
  // The step will outdate the cached record, so it goes when the request is sent and the next
  // selection of this book asks the server again.
  dropCached(skillTb_->id);
  PHPServer::getInstance().sendData(
      kStep, {playerId(), skillTb_->id},
      {.success =
           [handle = guard([this](const Value& answer) { stepAnswered(answer); })](const Value& answer) {
             // Only stepAnswered is wrapped in guard. Closing the loading ring, applying the
             // balances and passing the tutorial step run directly on each successful answer.
             RCircleLoading::close();
             // Applied before handle, so the redraw that follows starts from the new balances.
             applyBalances(answer);
             // Only a cultivation done passes the tutorial's step: one refused for want of spirit leaves it waiting.
             GuideManager::getInstance().done({XiulianBot::kStartPoint, XiulianBot::kStartAgainPoint});
             handle(answer);
           },
       .noticeError = RCircleLoading::close});
}

// Tells three outcomes apart. Without add_exp the step raised the level and takeNewLevel reloads
// the book; an add_exp of 0 leaves experience and progress as they are; any other amount is added
// to exp_ and the widgets are redrawn here.
void LibraryScene::stepAnswered(const Value& answer) {
  floatEvent(answer);
  const auto clearNewMark = [] {
    const auto gpu = LibraryScene3D::current();
    if (const auto book = gpu ? gpu->selectedBook() : nullptr) book->changeIsNew();
  };
  if (!answer.has("add_exp")) {
    // The step itself raised the skill to its next level.
    view_->addChild(make<PMovieTeXiao>(kLevelUpEffect, GameManager::stageWidth / 2, GameManager::stageHeight / 2, 1,
                                       nullptr, true, true));
    SoundManager::getInstance().playTexiaoSound(kLevelUpEffect);
    takeNewLevel(answer["system_skill_id"].toInt(), answer["level"].toInt());
    clearNewMark();
    return;
  }
  const int added = answer["add_exp"].toInt();
  if (added == 0) return clearNewMark();
  // The total is kept locally: at 480 of 500 a gain of 15 gives 495 and full stays false, while a
  // gain of 20 gives 500 and makes it true.
  exp_ += added;
  const InfoSkillLevelUp step(answer);
  const bool full = exp_ >= fullExp_;
  // With full experience and no item named, neither branch runs and the panel keeps what it shows.
  if (full && !needMatter_.empty()) {
    info_->updateRt(InfoSkillLevelUp::needingMatter(needMatter_).get(), true);
  } else if (!full) {
    info_->updateRt(nullptr, false);
  }
  // The top is worked out here from full experience and the lack of a next table row, not from
  // is_top as in showInformation.
  bot_->update(&step, full, full && !hasNextLevel());
  showProgress(true);
  // Has to follow showProgress, which writes the new percentage into the txt_levExp text read
  // here.
  floatStep(*skillTb_, bot_->txt_lev->text(), bot_->txt_levExp->text());
  FramePorts::offerLowResourceGift(kWuhunGift);
  clearNewMark();
}

// A new level comes with its own skill id, so the id and level are replaced in skillTb_ and in the
// chosen entry alike. An id of 0 changes nothing.
void LibraryScene::takeNewLevel(int skillId, int level) {
  if (skillId == 0) return;
  skillTb_ = getTb<SkillTb>(skillId);
  if (skillTb_) skillTb_->level_init = level;
  if (chosen_) {
    chosen_->system_skill_id = skillId;
    chosen_->level = level;
  }
  if (const auto gpu = LibraryScene3D::current()) gpu->addSkillLevel(level);
  // Reads the id and level back from the entry, so chosen_ must have been updated by now. With the
  // new id it normally misses the cache and requests fresh information; with no book chosen it
  // returns at once.
  selectedItemBox_1(chosen_);
  showLevelUpTipLater(skillId);
}

void LibraryScene::breakThrough() {
  if (!chosen_ || !skillTb_) return;
  RCircleLoading::showAlpha();
  dropCached(skillTb_->id);
  PHPServer::getInstance().sendData(kBreak, {playerId(), skillTb_->id},
                                    {.success = guard([this](const Value& answer) {
                                       RCircleLoading::close();
                                       breakAnswered(answer);
                                     }),
                                     .noticeError = RCircleLoading::close});
  // Passed as soon as the request is sent, unlike the cultivation step, which waits for a
  // successful answer.
  GuideManager::getInstance().done({XiulianBot::kBreakPoint});
}

void LibraryScene::breakAnswered(const Value& answer) {
  // A null or empty answer brings neither the message and effects nor a new level.
  if (answer.isNull() || answer.empty()) return;
  RAlert::floatMsg(Lan::t(kBreakDone));
  LibrarySkillUpgrade::getInstance().showQuanMovie(true);
  SoundManager::getInstance().playTexiaoSound(kLevelUpEffect);
  takeNewLevel(answer["system_skill_id"].toInt(), answer["level"].toInt());
}

void LibraryScene::showSelectSkillPanel(const SkillEntries& list) {
  // The chooser is laid out from the screen's corner, as the view is: on the scene itself, at the design's origin, its
  // shade would leave a band of the screen bare and its title would stand off the top on a wide or a low screen.
  if (!view_) return;
  const auto dialog =
      make<SelectListAlert>(*view_, 0, 0,
                            SelectListAlert::Options{.arr = list,
                                                     .back =
                                                         [](const Ref<InfoSkillEntry>& entry) {
                                                           if (const auto gpu = LibraryScene3D::current())
                                                             gpu->addShow(entry);
                                                         }},
                            800, 400);
  dialog->addTitle(getB("cangJingge/titleImg"));
}

void LibraryScene::changexiulianBotXY(Rect ring) {
  if (!bot_) return;
  // Never under the information panel on a narrow screen.
  const double rightmost = StageArea::shown().width - kInfoFromRight - XiulianBot::kWidth;
  // A ring at y 300 with a height of 200 puts the bar at 300 + 200 - 20 = 480, so it overlaps the
  // ring's bounds by 20. Horizontally it starts at the ring's left edge, unless that would bring
  // it under the panel.
  bot_->setPosition(std::min(ring.x + kBarUnderRing.x, rightmost), ring.y + ring.height + kBarUnderRing.y);
}

void LibraryScene::showBreakLights(bool on) { LibrarySkillUpgrade::getInstance().showQiuMovie(on); }

// This and the two getters below need an open sheet: sheet_ is null before onShow and again after
// dispose.
Ref<Bitmap> LibraryScene::getB(const std::string& name, double x, double y) { return sheet_->getBitmap(name, x, y); }

Ref<BitmapData> LibraryScene::getD(const std::string& name) { return sheet_->getBitmapData(name); }

Ref<RSprite> LibraryScene::getS(const std::string& name) {
  auto holder = make<RSprite>();
  holder->addChild(getB(name));
  return holder;
}

void LibraryScene::leave() {
  // The target is passed as a Ref of its own, so it stays alive even if the jump disposes this
  // scene and infoJump_ is reset.
  if (infoJump_ && infoJump_->from) return SystemJumpManager::jump(Ref(infoJump_->from));
  Screens::open(GameManager::MAIN);
}

// The scene is a singleton and can be opened again, so its state goes back to the defaults here; a
// chosen book or cached record left behind would show up in the next visit. Resetting sheet_ is
// also what turns isOpen() false.
void LibraryScene::dispose() {
  BasicScene::dispose();
  GpuStageStart::stop();
  LibrarySkillUpgrade::getInstance().dispose();
  sheet_.reset();
  infoJump_.reset();
  cache_.clear();
  chosen_.reset();
  skillTb_.reset();
  exp_ = fullExp_ = relation_ = relationMax_ = 0;
  isTop_ = false;
  needMatter_.clear();
  waitingStore_.clear();
  hasWaitingStore_ = false;
  info_.reset();
  bot_.reset();
  view_.reset();
  librarySceneData = 0;
}
