/*
 * Lets the player tick disciples, previews the experience they would add, and sends them to the
 * server in exchange for it. A tick travels from a grid cell as an event to the dialog, which
 * keeps the ticked ones and redraws the bar. `askToStudy` checks the choice and `study` sends it.
 * The answer first updates the shared formation record and then, if the dialog is still there, its
 * grid and level boxes.
 */
#include "view/scene/formation/study/FormationStudyAlert.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/formation/FormationLevelTb.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/checkBox/SCheckBox.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/list/BasicPageRender.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/formation/FormationScene.h"
#include "view/scene/formation/model/CacheDataManger.h"
#include "view/scene/formation/model/FormationDataManger.h"
#include "view/scene/formation/study/StudyLevelItem.h"

namespace {

enum Text {
  kRewardLine = 70020,
  kExpGained = 70021,
  kNobodyToGive = 70022,
  kNobodyTicked = 70023,
  kFineDiscipleWarning = 70024
};

constexpr char kDialogType[] = "formation_study_alert";
// The card's name plate takes the row's room up to the tick box, so that a long name holds on one line: on two its
// plate ran below the row's frame.
constexpr double kNamePlateWidth = 160;
constexpr Point kCurrentBoxAt{50, 64};
constexpr Point kNextBoxAt{610, 64};
constexpr Point kArrowAt{405, 76};
constexpr Point kBarAt{310, 150};
constexpr Rect kGridFrame{40, 198, 820, 316};
constexpr Point kGridAt{72, 212};
constexpr Point kHintAt{44, 536};
constexpr Point kStudyAt{510, 526};
constexpr Point kCancelAt{690, 526};

struct CheckEvent {
  Ref<DiziData> disciple;
  bool selected;
};

// One cell of the grid. It keeps no tick of its own but reports each change, and the dialog's
// `ticked_` is the list that counts.
class ItemDiziRecycle : public BasicPageRender<Ref<DiziData>> {
 public:
  static constexpr DataEventType<CheckEvent> kChecked{"item_check_change", true};

  ItemDiziRecycle(Ref<CBigImages> sheet, Ref<BitmapData> background)
      : sheet_(std::move(sheet)), background_(std::move(background)) {}

 private:
  void render() override {
    // Each render starts from nothing, so that a cell given another disciple shows no part of the
    // last one.
    disposeChildren();
    add<Bitmap>(background_);
    // A cell without a disciple is just the background.
    if (isNull()) return;
    const DiziData& disciple = *data();
    const auto card = addAt<NpcColorHead>({26, 8});
    card->setScale(0.8);
    card->updateColor(disciple.color);
    card->updateSystemID(disciple.system_npc_id);
    card->updateLevel(disciple.level);
    card->setLevelOffsetY(-20);
    card->setNameWidth(kNamePlateWidth);
    card->updateName(disciple.user_npc_name, disciple.color);
    addAt<SCheckBox>({160, 36}, sheet_->getBitmapData("勾选框"), sheet_->getBitmapData("已领取对号"),
                     [this](bool ticked) { emit(kChecked, {data(), ticked}); });
  }

  const Ref<CBigImages> sheet_;
  const Ref<BitmapData> background_;
};

Ref<FormationLevelTb> levelRow(int formationId, int level) {
  return queryFirstTb<FormationLevelTb>("select * from t_system_formation_level where fid=? and level=?",
                                        {formationId, level});
}

// Giving up a disciple of these two qualities needs the player's consent first.
bool needsWarning(const Ref<DiziData>& disciple) { return disciple->color == 5 || disciple->color == 6; }

// Brings the shared data up to date with the answer. It touches nothing of the dialog, so it can
// run after the dialog has closed.
void applyStudy(OpenFormation& formation, const Value& answer) {
  // The held list still has the disciples given up; the flag makes the next `loadDisciples` ask
  // the server instead of announcing that list.
  FormationDataManger::getIntance().isDiziDirty = true;
  // A remembered guess that names one of them can no longer be used.
  for (const int id : answer["delete_dizi"].toInts()) CacheDataManger::getInstance().updateItemData(id, true);

  FormationInfo& info = formation.formationInfo;
  info.formation_exp = answer["now_exp"].toInt();
  info.formation_level = answer["now_level"].toInt();
  // Looked up by the level just stored, since the bonus belongs to the new level. Without a row it
  // becomes 0.
  const auto row = levelRow(formation.id, info.formation_level);
  info.formation_effect = row ? row->add_value : 0;

  const Value& effect = answer["effect"];
  // With no effect in the answer the totals stay as they were.
  if (effect.empty()) return;
  // This one answer may spell the key differently.
  const double inForce = effect["in_force"].toNumber(effect["inf_force"].toNumber(formation.effect.in_force));
  // This overwrites all six totals and knows only the usual key. That is why the inner force was
  // worked out before, with the old total as its last resort, and is put back after.
  formation.effect = ZFEffect::from(effect);
  formation.effect.in_force = inForce;
}

}  // namespace

FormationStudyAlert::FormationStudyAlert(Ref<OpenFormation> formation, DiziDataList disciples, Action onStudied)
    : RSprite(true),
      formation_(std::move(formation)),
      onStudied_(std::move(onStudied)),
      disciples_(std::move(disciples)),
      sheet_(FormationScene::getInstance().bigImages2d()) {
  // Highest quality first; the stable sort leaves equals in the order in which they came.
  std::ranges::stable_sort(disciples_, std::greater{}, [](const auto& each) { return each->color; });
  on(ItemDiziRecycle::kChecked, [this](const CheckEvent& check) { tick(check.disciple, check.selected); });
  // The reference in the callback keeps the dialog alive until the sheet is ready, as no panel
  // holds it before `build` has run.
  sheet_->whenReady(FormationScene::getInstance(), [self = Ref(this, this)] { self->build(); });
}

// The views must exist before `showLevel` fills them. The panel is created unopened, so that it
// has its title by the time it shows.
void FormationStudyAlert::build() {
  addLevelView();
  addAt<GridBitmapShape>(kGridFrame.topLeft(), sheet_->getBitmapData("BG框"), kGridFrame.size(), Padding(5, 200));
  gridHolder_ = addAt<RSprite>(kGridAt, true);
  addPicture(kHintAt, sheet_, "小提示");
  addAt<PBmpButton>(kStudyAt, sheet_, "钻研", [this] { askToStudy(); });
  const std::string cancel = "assets/images/button/btn_big_cancel";
  addAt<PSwfLoaderButton>(kCancelAt, StatePaths{cancel + "1.png", cancel + "2.png", cancel + "3.png"},
                          [this] { dialog_->forceClose(); });
  fillGrid();
  showLevel();

  const auto dialog = PAlertPanel::showMyPanel(kDialogType, this, 900, 610, {.open = false});
  dialog->setTitle(sheet_->getBitmap("弹框头部"));
  dialog->autoShow();
  dialog_ = dialog;
}

void FormationStudyAlert::addLevelView() {
  currentBox_ = addAt<StudyLevelItem>(kCurrentBoxAt, sheet_, true);
  nextBox_ = addAt<StudyLevelItem>(kNextBoxAt, sheet_, false);
  topMark_ = addPicture(kNextBoxAt + Point(0, 30), sheet_, "已达最高境界");
  addPicture(kArrowAt, sheet_, "箭头");
  const Rect track = addPicture(kBarAt, sheet_, "新进度条01")->bounds();
  barFill_ = addPicture({}, sheet_, "新进度条02");
  // Centred at full width, before the scale shrinks it to 0, so that a full bar fits the track.
  barFill_->centerOn(track.center());
  barFill_->setScaleX(0);
  barText_ = addLabel(kBarAt, "0/0",
                      {.size = 20, .width = track.width, .align = TextAlign::Center, .outline = RFilter::BORDER_BLACK});
}

void FormationStudyAlert::fillGrid() {
  gridHolder_->disposeChildren();
  // Drawn once, and the one bitmap serves all cells.
  const Ref<BitmapData> background =
      make<GridBitmapShape>(sheet_->getBitmapData("img_guid9_5"), Size{233, 121}, Padding(25))->bitmapData();
  const auto grid = gridHolder_->add<RPageMovePanel<ItemDiziRecycle>>(
      PageLayout{3, 2, {262, 128}, {760, 252}},
      [sheet = sheet_, background] { return make<ItemDiziRecycle>(sheet, background); });
  grid->autoComple = true;
  grid->setData(disciples_);
  grid->openPageText(true, -12);
}

// Run after `fillGrid`, whose new cells start with empty boxes, so the ticks are dropped here to
// match.
void FormationStudyAlert::showLevel() {
  ticked_.clear();
  const int level = formation_->formationInfo.formation_level;
  const auto current = levelRow(formation_->id, level);
  const auto next = levelRow(formation_->id, level + 1);
  if (current) needExp_ = current->need_exp;
  currentBox_->updateLevel(level, current ? current->add_value : 0);
  if (next) nextBox_->updateLevel(level + 1, next->add_value);
  // No row for the next level means that the top is reached, and the mark takes the box's place.
  nextBox_->setVisible(bool(next));
  topMark_->setVisible(!next);
  showProgress();
}

// Shows the experience as if the ticked disciples had been given already. With 120 held, two
// ticked at 50 and 30, and 400 needed, the text reads 200/400 and the bar is half full. Beyond the
// need the bar stops at full, while the text goes on counting.
void FormationStudyAlert::showProgress() {
  barText_->setVisible(needExp_ != 0);
  // Also keeps the division below from a zero.
  if (needExp_ == 0) return;
  double exp = formation_->formationInfo.formation_exp;
  for (const auto& disciple : ticked_) exp += FormationDataManger::getIntance().studyExpOf(disciple->color);
  barFill_->setScaleX(std::clamp(exp / needExp_, 0.0, 1.0));
  barText_->setText(concat(exp, "/", needExp_));
}

void FormationStudyAlert::tick(const Ref<DiziData>& disciple, bool ticked) {
  // Removed first in either case, so a repeated tick cannot list a disciple twice and count his
  // experience double.
  std::erase(ticked_, disciple);
  if (ticked) ticked_.push_back(disciple);
  showProgress();
}

void FormationStudyAlert::askToStudy() {
  if (disciples_.empty()) return RAlert::floatMsg(Lan::t(kNobodyToGive));
  if (ticked_.empty()) return RAlert::floatMsg(Lan::t(kNobodyTicked));
  // The question is asked only when at least one ticked disciple calls for it.
  if (std::ranges::none_of(ticked_, needsWarning)) return study();
  RAlert::show(Lan::t(kFineDiscipleWarning), {.onOk = guard([this] { study(); }), .cancel = true, .key = kDialogType});
}

void FormationStudyAlert::study() {
  std::vector<int> ids;
  for (const auto& disciple : ticked_) ids.push_back(disciple->id);

  // Only the redraw is guarded. `apply` holds its own copies of the record and the callback, so
  // the answer still counts when the dialog has closed, and just the drawing is dropped.
  const auto redraw = guard([this](const std::vector<int>& givenUp) { showOutcome(givenUp); });
  const auto apply = [formation = formation_, onStudied = onStudied_, redraw](const Value& content) {
    applyStudy(*formation, content);
    CAwardShow::show(content["award"], {.txt = Lan::t(kRewardLine)});
    RAlert::floatMsg(Lan::t(kExpGained, ColorManager::HTML_COLOR_RED_LIGHT, content["add_exp"].toInt()));
    redraw(content["delete_dizi"].toInts());
    // Last, so that the callback finds the record already changed.
    onStudied();
  };
  RCircleLoading::send("FormationService.formationAddExp", {playerId(), formation_->id, join(ids, ",")},
                       {.success = apply});
}

void FormationStudyAlert::showOutcome(const std::vector<int>& givenUp) {
  // Goes by the ids that the server names, not by the ticks. The grid is filled again from what is
  // left.
  std::erase_if(disciples_, [&](const auto& each) { return std::ranges::count(givenUp, each->id) > 0; });
  fillGrid();
  showLevel();
}
