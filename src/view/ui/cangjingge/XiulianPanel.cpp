/*
 * Drives cultivation as a chain of server requests. Showing the panel builds the widgets and asks
 * for the store; the store fills the strip, a chosen box asks for its skill's record, and that
 * record redraws the effects, ring, side view and bar. A step either adds experience to the record
 * in place or, like a break-through, raises the level and asks for a new record. The chosen box,
 * its table row and its record belong together, and later steps do nothing while the ones they
 * need are missing.
 */
#include "view/ui/cangjingge/XiulianPanel.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "model/skill/InfoSkillLevelUp.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/icon/ItemMatterBox.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/movie/PMovieTexiaoPanel.h"
#include "ui/progress/ProgressRing.h"
#include "view/guide/GuideManager.h"
#include "view/ui/cangjingge/LfEffect.h"
#include "view/ui/cangjingge/widgets/CultivationAnswers.h"
#include "view/ui/cangjingge/widgets/ICultivationImages.h"
#include "view/ui/cangjingge/widgets/PanelRtMingren.h"
#include "view/ui/cangjingge/widgets/XiuLianRt.h"
#include "view/ui/cangjingge/widgets/XiulianBot.h"
#include "view/ui/cangjingge/widgets/XiulianSkillBox.h"

using namespace CultivationAnswers;

namespace {

constexpr Point kBackgroundAt{30, 84};
constexpr Point kEffectAt{40, 96};
constexpr double kEnergyPitch = 25;
constexpr Point kCircleCentre{486, 240};
constexpr double kCircleRadius = 80;
constexpr Point kNameAt{386, 86};
constexpr double kNameWidth = 200;
constexpr Point kPercentAt{436, 326};
constexpr Point kBotAt{380, 358};
constexpr Point kStripAt{90, 520};
constexpr SlidingLayout kStripLayout{.box = {110, 85}, .showNum = 6};
constexpr Duration kCircleTime = 400ms;
constexpr char kTopEffect[] = "wugong_dingji";

}  // namespace

void XiulianPanel::show(Sprite& parent, const Value& data) {
  // A second call while shown changes nothing, not even the preselected skill.
  if (shown_) return;
  shown_ = true;
  setMouseEvent(true);
  parent.addChild(*this);
  preselected_ = data["skillID"].toInt();
  build();
  // The strip and the other widgets must exist before the answer fills them.
  requestStore();
}

void XiulianPanel::close() {
  removeFromParent();
  dispose();
}

void XiulianPanel::dispose() {
  // The tutorial points belong to the bar, so they are cleared only if the panel was really shown.
  if (shown_) {
    GuideManager::getInstance().clear({XiulianBot::kStartPoint, XiulianBot::kStartAgainPoint, XiulianBot::kBreakPoint});
  }
  shown_ = false;
  RSprite::dispose();
  // The singleton outlives its display, so every reference is dropped here and the next show
  // starts from empty state.
  selected_.reset();
  skillTb_.reset();
  information_.reset();
  progress_ = 0;
  effect_.reset();
  energyRow_.reset();
  energyMarks_.clear();
  circle_.reset();
  icon_.reset();
  topEffect_.reset();
  name_.reset();
  level_.reset();
  percent_.reset();
  strip_.reset();
  right_.reset();
  bot_.reset();
}

void XiulianPanel::build() {
  ICultivationImages& images = pavilionImages();
  addChild(images.getB("cangJingge/iconBG_jpg", kBackgroundAt.x, kBackgroundAt.y));
  effect_ = addChild(make<LfEffect>(kEffectAt.x, kEffectAt.y, &images));
  // Placed from the effect panel's bottom, so that panel must be built first. A bottom of 361 puts
  // the row at 96 + 361 - 30 = 427.
  energyRow_ = addAt<RSprite>({kEffectAt.x + 120, kEffectAt.y + effect_->bottom() - 30});
  circle_ = addAt<ProgressRing>(kCircleCentre, kCircleRadius);
  // Added after the ring, so it lies over it, with its corner 40 left of and above the centre, at
  // 446, 200.
  icon_ = addAt<ItemMatterBox>({kCircleCentre.x - 40, kCircleCentre.y - 40}, "", 0, 0, 1, true);
  icon_->setMouseEvent(false);
  const LabelStyle text{.color = 0x5A2A0A, .size = 22, .bold = true, .width = kNameWidth, .align = TextAlign::Center};
  name_ = addLabel(kNameAt, "---", text);
  level_ = addLabel({kNameAt.x, kNameAt.y + 26}, "---", text);
  percent_ =
      addLabel(kPercentAt, "", {.color = 0x005A8D, .size = 22, .bold = true, .width = 100, .align = TextAlign::Center});
  strip_ = addAt<PMoveBoxPanel<XiulianSkillBox>>(kStripAt, kStripLayout);
  listen(strip_, SlidingList::EVENT_BOX_CHANGE, [this] { select(strip_->curBox()); });
  right_ = addChild(make<XiuLianRt>(630, 138, &images));
  bot_ = addAt<XiulianBot>(kBotAt, &images, true);
  // The panel shows the name and level itself above the ring, so the bar's own copies stay hidden.
  bot_->txt_wgName->setVisible(false);
  bot_->txt_lev->setVisible(false);
  bot_->onSKillUP = [this] { cultivate(); };
  bot_->onBreak = [this] { breakThrough(); };
  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, [this] { bot_->updataPossess(); });
  SFloatTextEff::getInstance().clearFloat();
}

void XiulianPanel::requestStore() {
  PHPServer::getInstance().sendData(
      kStore, {playerId()},
      {.success = guard([this](const Value& content) { fillStrip(content); }), .noticeError = RCircleLoading::close});
}

void XiulianPanel::fillStrip(const Value& content) {
  const SkillEntries entries = InfoSkillEntry::fromStore(content);
  strip_->setData(entries);
  if (preselected_ != 0) {
    // An id that the store lacks leaves the strip where setData put it.
    for (int i = 0; i < std::ssize(entries); ++i) {
      if (entries[i]->skillId() == preselected_) strip_->setIndex(i);
    }
  }
  // The preselection counts once; a later fill must not pull the strip back to it.
  preselected_ = 0;
}

// Empty boxes are ignored, and so is the box already chosen, which saves a request. The test
// compares boxes, not skills, so a box whose skill has risen in place needs its own request, which
// levelRise makes.
void XiulianPanel::select(const Ref<XiulianSkillBox>& box) {
  if (!box || box->isNull() || box == selected_) return;
  selected_ = box;
  skillTb_ = box->skillTb();
  requestInformation();
}

void XiulianPanel::requestInformation() {
  if (!selected_ || !skillTb_) return;
  PHPServer::getInstance().sendData(kInformation, {playerId(), skillTb_->id},
                                    {.success = guard([this](const Value& answer) { showInformation(answer); }),
                                     .noticeError = RCircleLoading::close});
}

bool XiulianPanel::hasRow(int id) const { return static_cast<bool>(getTb<SkillTb>(id)); }

void XiulianPanel::showInformation(const Value& answer) {
  auto information = make<InfoSkillLevelUp>(answer);
  // An answer for a skill that is no longer chosen is not this skill's.
  if (!skillTb_ || information->system_skill_id != skillTb_->id) return;
  // Stored before the drawing below, because showProgress reads the record and the table row from
  // the fields.
  information_ = information;
  skillTb_->level_init = information->level;
  name_->setHtml(
      concat("<font color='", RTools::getTFColorHtml(skillTb_->colors), "'>", escapeHtml(skillTb_->name()), "</font>"));
  level_->setHtml(Lan::t(kLevelText, RTools::numToCN(information->level)));
  icon_->updateURL(skillTb_->icon_url());
  // The levels of a skill have consecutive ids: row 105 is followed by 106. No next row means the
  // top level, which gets its own text.
  const auto next = getTb<SkillTb>(skillTb_->id + 1);
  effect_->update(effectText(skillTb_->desc_effect()), next ? effectText(next->desc_effect()) : Lan::t(kTopText),
                  skillTb_->id);
  showProgress(false);
  // The break-through view is asked for only when the experience is full and the level needs an
  // item.
  right_->update(information_.get(), information_->needsMatter() && information_->isFull());
  bot_->update(information_.get(), information_->isFull(), information_->is_top);
  showEnergy(static_cast<int>(skillTb_->need_zhenqi));
}

// The label and the ring can differ. On a skill's last row the label keeps the computed
// percentage, say 40, while the ring and progress_ go to 100 and the top effect plays. The effect
// is made once and removed as soon as a row with a successor is shown.
void XiulianPanel::showProgress(bool) {
  if (!information_ || !skillTb_) return;
  const int percent = SkillProgress::percent(information_->exp, information_->level_up_full_exp);
  percent_->setHtml(SkillProgress::percentText(percent));
  progress_ = percent;
  if (!hasRow(skillTb_->id + 1)) {
    progress_ = 100;
    if (!topEffect_)
      topEffect_ = addAt<PMovieTexiaoPanel>({kCircleCentre.x, kCircleCentre.y}, kTopEffect, 0, 0, true, 0);
  } else if (topEffect_) {
    topEffect_->dispose();
    topEffect_->removeFromParent();
    topEffect_.reset();
  }
  circle_->moveTo(progress_, kCircleTime);
}

// Marks are kept and reused. Going from 3 to 5 creates only the fourth and fifth, at x 75 and 100;
// going back to 2 shows the first two again. A count of 0 leaves the row empty.
void XiulianPanel::showEnergy(int count) {
  energyRow_->removeChildren();
  for (int i = 0; i < count; ++i) {
    // The cache grows strictly in order, so at most the mark at index i is lacking here.
    if (i == std::ssize(energyMarks_)) {
      energyMarks_.push_back(pavilionImages().getB("cangJingge/energy", kEnergyPitch * i, 0));
    }
    energyRow_->addChild(energyMarks_[i]);
  }
}

void XiulianPanel::cultivate() {
  if (!selected_ || !skillTb_) return;
  RCircleLoading::send(kStep, {playerId(), skillTb_->id},
                       {.success = guard([this](const Value& answer) {
                          // Only a cultivation done passes the tutorial's step.
                          GuideManager::getInstance().done({XiulianBot::kStartPoint, XiulianBot::kStartAgainPoint});
                          stepAnswered(answer);
                        })});
}

void XiulianPanel::breakThrough() {
  if (!selected_ || !skillTb_) return;
  RCircleLoading::send(kBreak, {playerId(), skillTb_->id}, {.success = guard([this](const Value& answer) {
                                                              // An empty answer means no rise: neither the message
                                                              // nor the new level is shown.
                                                              if (answer.isNull() || answer.empty()) return;
                                                              RAlert::floatMsg(Lan::t(kBreakDone));
                                                              levelRise(answer);
                                                            })});
  GuideManager::getInstance().done({XiulianBot::kBreakPoint});
}

void XiulianPanel::stepAnswered(const Value& answer) {
  // Balances and events come first, so that they are handled on every path below, including the
  // early returns.
  applyBalances(answer);
  floatEvent(answer);
  // An answer without added experience is a level rise and carries the new skill id instead.
  if (!answer.has("add_exp")) return levelRise(answer);
  const int added = answer["add_exp"].toInt();
  if (added == 0 || !information_ || !skillTb_) return;
  // The record must hold the new experience before isFull and showProgress read it.
  information_->exp += added;
  information_->teacher_realtion_num = answer["relation"].toInt();
  right_->RspMingren->txt_relation->setHtml(concat(information_->relation(), "/", information_->teacher_realtion_max));
  const bool full = information_->isFull();
  // Three cases: full with an item needed opens the break-through view, not full clears the
  // request for it, and full without an item leaves the side view as it is.
  if (full && information_->needsMatter()) {
    right_->update(InfoSkillLevelUp::needingMatter(information_->level_up_need_matter).get(), true);
  } else if (!full) {
    right_->update(nullptr, false);
  }
  // The top is reached only when the experience is full and no next row exists. For row 7, a full
  // record looks for row 8; otherwise row 7 itself is looked up.
  const bool top = !hasRow(full ? skillTb_->id + 1 : skillTb_->id);
  const InfoSkillLevelUp step(answer);
  bot_->update(&step, full, top);
  showProgress(true);
  // Takes its texts from the labels, so it must follow showProgress, which writes the new
  // percentage.
  floatStep(*skillTb_, level_->text(), percent_->text());
}

// Shared by steps and break-throughs. The box takes the new id first, then the table row is read
// back from it, and the strip's entry gets the same id and level, so that all three agree. Without
// a box or a new id that part is skipped, but the record is still requested.
void XiulianPanel::levelRise(const Value& answer) {
  addChild(make<PMovieTeXiao>(kLevelUpEffect, kCircleCentre.x, kCircleCentre.y, 1, nullptr, true, true));
  SoundManager::getInstance().playTexiaoSound(kLevelUpEffect);
  const int newId = answer["system_skill_id"].toInt();
  if (selected_ && newId != 0) {
    selected_->updateSkill(newId);
    selected_->setnum(answer["level"].toInt());
    skillTb_ = selected_->skillTb();
    if (skillTb_) skillTb_->level_init = answer["level"].toInt();
    if (!selected_->isNull()) {
      selected_->data()->system_skill_id = newId;
      selected_->data()->level = answer["level"].toInt();
    }
  }
  // Asks with the new row's id. A late answer for the old level is then dropped by the id check in
  // showInformation.
  requestInformation();
  showLevelUpTipLater(newId);
}
