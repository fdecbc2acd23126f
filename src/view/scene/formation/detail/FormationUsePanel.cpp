/*
 * Shows one formation with its board, level, stars and assists, and opens the dialogs that change
 * it. The constructor builds the controls once; show() sets formation_, and redraw() fills the
 * controls from that record. A tapped position goes to the data manager, whose kCandidatesLoaded
 * event brings control back to chooseDisciple. The dialogs for disciples, assists and study share
 * the same record and call redraw() after a change, so the page keeps no second copy of its
 * values.
 */
#include "view/scene/formation/detail/FormationUsePanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/RFilter.h"
#include "ui/message/RCircleLoading.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/circle/FormationCircle.h"
#include "view/scene/formation/detail/DiziUpPosPanel.h"
#include "view/scene/formation/detail/FuzhenChosePanel.h"
#include "view/scene/formation/model/FormationDataManger.h"
#include "view/scene/formation/study/FormationStudyAlert.h"
#include "view/scene/formation/widgets/FormationTips.h"
#include "view/scene/formation/widgets/SFormationBtn.h"
#include "view/scene/formation/widgets/SVSimpleScroll3D.h"
#include "view/scene/formation/widgets/StarList.h"

namespace {

enum Text {
  kLevelBonus = 70006,
  kFirstSlotName = 70007,
  kSecondSlotName = 70008,
  kAssistGivesNothing = 70009,
  kNoAssist = 70010,
  kNobodyFits = 70011,
  kNobodyPlaced = 70012,
  kEnabled = 70013
};

constexpr Size kArea{960, 605};
constexpr Point kCircleAt{-70, 0};
constexpr Point kColumnAt{540, 66};
constexpr Point kSlide{100, 0};

// In the column.
constexpr Rect kBlocksBack{0, 62, 410, 402};
constexpr Point kLevelBlockAt{0, 70};
constexpr Point kStarBlockAt{0, 190};
constexpr Point kAssistBoxAt{0, 310};
constexpr Point kEnableAt{120, 472};

constexpr Size kAssistView{400, 145};
constexpr double kAssistContentHeight = 200;
constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;

struct SlotLook {
  const char* frame;
  const char* label;
  Text emptyName;
  Point at;
  Point nameAt;
  TextAlign align;
};
// In slot order: the first entry is slot 1 for the server side of the picker, the second slot 2.
constexpr SlotLook kSlots[] = {{"甲", "甲辅阵", kFirstSlotName, {6, 520}, {16, 566}, TextAlign::Left},
                               {"乙", "乙辅阵", kSecondSlotName, {376, 520}, {386, 566}, TextAlign::Right}};

std::string assistHtml(const FormationInfo::Assist& assist) {
  // Three outcomes are told apart: no assist in the slot, an assist that raises nothing, and a
  // list of the raised attributes.
  if (assist.id <= 0 || !assist.effect) return Lan::t(kNoAssist);
  const std::string html = assist.effect->raisedHtml(2);
  return html.empty() ? Lan::t(kAssistGivesNothing) : html;
}

// Without a row for its stars, a formation shows which attributes the first star will raise.
std::string starHtml(const OpenFormation& formation) {
  // The fallback row is the one for star 1, and the last argument below tells raisedHtml that it
  // is a preview. If that row is missing as well, the text is empty.
  const auto row = formation.formationStarTb ? formation.formationStarTb : formationStarRow(formation.id, 1);
  return row ? ZFEffect::from(*row).raisedHtml(6, !formation.formationStarTb) : "";
}

}  // namespace

FormationUsePanel::FormationUsePanel() {
  setPosition(StageArea::centered(kArea));
  circle_ = addAt<FormationCircle>(kCircleAt, [this](int position) { askForCandidates(position); });
  column_ = add<CSprite3D>();
  // Added before the blocks so that it lies behind them.
  addStretchedFrame(*column_, kBlocksBack, "激活效果BG", {30, 30, 20, 20});
  addNameBlock();
  addLevelBlock();
  addStarBlock();
  addAssists();
  enableButton_ = addButton(*column_, kEnableAt, "启用", [this] { enable(); });

  FormationDataManger& data = FormationDataManger::getIntance();
  // The event carries neither position nor formation; chooseDisciple takes both from the page's
  // own fields.
  listen(data, FormationDataManger::kCandidatesLoaded, [this] { chooseDisciple(); });
  // The assist picker reloads every record; the list must go on sharing the one that this page changes.
  listen(data, FormationDataManger::kFormationsLoaded, [this, &data] {
    // A hidden page does not store its record, so the newly loaded one stays in the list.
    if (visible()) data.store(formation_);
  });

  GuideMaskTxtData::getInstance().regist(circle_, "108106_1");
  GuideManager::getInstance().registerTargets(*this, {{nullptr, FormationGuide::kGuide, FormationGuide::kDetailShown}});
}

void FormationUsePanel::addNameBlock() {
  addFrame(*column_, {}, "阵型名BG");
  name_ =
      addText(*column_, {36, 9}, "", {.color = ColorManager::TXT_COLOR_WHITE, .size = 30, .bold = true, .width = 250});
  constexpr Point kTotalsButtonAt{290, 5};
  // The tip's place is worked out at the tap, when the column may have moved since it was built.
  // The local point is {240, 35}, left of the button and a little below its top. formation_ is
  // likewise read at the tap, since it is still unset here.
  addButton(*column_, kTotalsButtonAt, "查看全部属性0",
            [=, this] { STips::show(*formation_, column_->localToDesign(kTotalsButtonAt + Point(-50, 30)), true); });
}

void FormationUsePanel::addLevelBlock() {
  // The column holds the block as its child, which keeps this reference valid.
  Sprite& block = *column_->addAt<CSprite3D>(kLevelBlockAt);
  addFrame(block, {12, 0}, "阵法境界");
  flag_ = block.addAt<CImageTextture3D>({24, 38});
  level_ = addText(block, {}, "", {.size = 28, .bold = true, .outline = RFilter::BORDER_BLACK});
  levelBonus_ = addText(block, {96, 60}, "", {.color = kInk, .size = 22, .width = 190});
  addButton(block, {290, 48}, "提升", [this] { study(); });
}

void FormationUsePanel::addStarBlock() {
  Sprite& block = *column_->addAt<CSprite3D>(kStarBlockAt);
  addFrame(block, {12, 0}, "星级属性");
  stars_ = block.addAt<StarList>({220, 0});
  starBonus_ = addText(block, {22, 46}, "", {.color = kInk, .size = 22, .width = 370, .wrap = true});
  DisplayObject& help = *addFrame(block, {352, 0}, "img_help");
  // Pictures from addFrame ignore touches, so this one has to be switched on before its listener
  // can hear a tap.
  help.setMouseEnabled(true);
  listen(help, Touch::kEnded, [&help] { SStarTips::show(help.localToDesign({60, 50})); });
}

void FormationUsePanel::addAssists() {
  assistSlots_ = add<CSprite3D>();
  const auto content = make<CSprite3D>(false);
  addFrame(*content, {12, 0}, "辅阵属性");
  for (int index = 0; index < std::ssize(kSlots); ++index) {
    const SlotLook& look = kSlots[index];
    // The two rows stand at 40 and 118. The content is 200 high in a view of 145, so the second
    // row is reached in full by scrolling.
    const int y = 40 + index * 78;
    addFrame(*content, {22, y}, look.label);
    // A slot's name is laid on its button, in a card of their own.
    const auto slot = assistSlots_->add<CSprite3D>();
    // Button, name and bonus text are kept together under one index, which drawAssists uses for
    // the record's assists too. The callback passes index + 1, as slots count from 1.
    assists_[index] = {
        slot->addAt<SFormationBtn>(look.at, formationFrame(concat(look.frame, 1)),
                                   formationFrame(concat(look.frame, 2)), [=, this] { chooseAssist(index + 1); }),
        addText(*slot, look.nameAt, Lan::t(look.emptyName),
                {.size = 20, .width = 140, .align = look.align, .outline = RFilter::BORDER_BLACK}),
        addText(*content, {112, y}, "", {.color = kInk, .size = 20, .width = 284})};
  }
  assistBox_ = column_->addAt<SVSimpleScroll3D>(kAssistBoxAt, kAssistView, content, kAssistContentHeight, true);
}

void FormationUsePanel::show(const Ref<OpenFormation>& data) {
  formation_ = data;
  // Forgets a tap made on the formation shown before, so a late list of candidates does not open a
  // dialog for this one.
  tappedPosition_ = 0;
  // The icons must exist before redraw() binds heroes to them. New icons are also what gives a
  // position its new attribute mark.
  circle_->updateType(data->type);
  name_->setHtmlText(formationName(data->id));
  // The formation already in use offers no button to enable it.
  enableButton_->setVisible(FormationDataManger::getIntance().nowID != data->id);
  redraw();
  slideIn(*circle_, kCircleAt, kSlide * -1);
  slideIn(*column_, kColumnAt, kSlide);
}

// Needs formation_ to be set. It leaves the board's layout alone, so a change made in a dialog
// refreshes the cards without replaying the board's opening tween.
void FormationUsePanel::redraw() {
  drawStars();
  drawLevel();
  drawAssists();
  circle_->bindFormationData(formation_->formationInfo);
}

void FormationUsePanel::drawStars() {
  stars_->updateStar(formation_->star);
  starBonus_->setHtmlText(starHtml(*formation_));
}

void FormationUsePanel::drawLevel() {
  const FormationInfo& info = formation_->formationInfo;
  // One flag serves five levels: levels 1 to 5 use flag 1, and level 12 gives 16 / 5, which is
  // flag 3.
  flag_->showTexture(formationFrame(concat("旗子", levelTier(info.formation_level))));
  level_->setHtmlText(concat(info.formation_level));
  // Centred again after both the flag and the text are set, because either can change size, as
  // when the level goes from 9 to 10.
  level_->centerOn(flag_->bounds().center());
  // The effect is stored as a fraction: 0.15 is shown as 15.
  levelBonus_->setHtmlText(Lan::t(kLevelBonus, formatFixed(info.formation_effect * 100, 0)));
}

void FormationUsePanel::drawAssists() {
  // Assists belong to the largest formation type. For the others the slots and the text box are
  // hidden, though the loop below still fills them.
  const bool takesAssists = formation_->type == OpenFormation::kLargestType;
  assistSlots_->setVisible(takesAssists);
  assistBox_->setVisible(takesAssists);
  assistBox_->updateContentHeight(kAssistContentHeight);
  for (size_t index = 0; index < assists_.size(); ++index) {
    const FormationInfo::Assist& assist = formation_->formationInfo.assists[index];
    // An id without a table row is drawn as an empty slot, with no name.
    const auto row = getTb<FormationTb>(assist.id);
    assists_[index].button->gotoRender(row ? 1 : 0);
    assists_[index].name->setHtmlText(row ? row->name : "");
    assists_[index].bonuses->setHtmlText(assistHtml(assist));
  }
}

void FormationUsePanel::askForCandidates(int position) {
  // Stored before the request, because the answer's handler reads it.
  tappedPosition_ = position;
  FormationDataManger::getIntance().loadCandidates(formation_->id, position);
}

void FormationUsePanel::chooseDisciple() {
  // Nothing opens without a tap since the last show(), or while another panel is in front. The
  // event comes from a shared data manager, so it reaches this page even when hidden.
  if (tappedPosition_ == 0 || !visible()) return;
  if (FormationDataManger::getIntance().mathDiziList.empty()) return RAlert::floatMsg(Lan::t(kNobodyFits));
  make<DiziUpPosPanel>(formation_, tappedPosition_, guard([this] { redraw(); }));
}

void FormationUsePanel::chooseAssist(int slot) {
  make<FuzhenChosePanel>(formation_, slot, guard([this] { redraw(); }));
}

void FormationUsePanel::study() {
  // Study needs at least one disciple on the formation; otherwise a message is shown and no
  // request is sent.
  if (formation_->formationInfo.npc_info.empty()) {
    RAlert::confirm(Lan::t(kNobodyPlaced), {});
    return;
  }
  // The formation is captured at the tap, so the dialog opens for the one the player meant even if
  // the page has moved to another by the time the answer comes.
  const auto onAnswer = guard([this, formation = formation_](const Value& content) {
    make<FormationStudyAlert>(formation, toRecords<DiziData>(content["list"]), guard([this] { redraw(); }));
  });
  RCircleLoading::send("FormationService.houshanDizi", {playerId()}, {.success = onAnswer});
}

void FormationUsePanel::enable() {
  // Hidden at once, so that a second tap cannot send the request again while the first is under
  // way.
  enableButton_->setVisible(false);
  // Sets the button from the model and the formation shown at that moment. After a failure nowID
  // is unchanged, so the button comes back. If the player enabled formation 3 and has since opened
  // 5, it shows for 5.
  const auto followModel =
      guard([this] { enableButton_->setVisible(FormationDataManger::getIntance().nowID != formation_->id); });
  // The id is fixed at the tap, while followModel looks at the current page. markInUse must run
  // before followModel, which compares against nowID.
  const auto markInUse = guard([id = formation_->id, followModel] {
    FormationDataManger::getIntance().markInUse(id);
    RAlert::floatMsg(Lan::t(kEnabled));
    followModel();
  });
  RCircleLoading::send("FormationService.useFormation", {playerId(), formation_->id},
                       {.success = markInUse, .ended = followModel});
}
