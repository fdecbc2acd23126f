/*
 * Shows one turn's fights in a paged list and lets a chooser switch the turn. The constructor
 * takes the bounds from the first reply, passes that reply through the audition scene and opens
 * the dialog around itself. A step of the chooser leads to load, which fills the list from the
 * scene's cache or asks the hub for the turn. setRows is the entry for rows from either source.
 */
#include "view/scene/fwqWarScene/FWQ_War_More_War_Information_Panel.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/base/RFilter.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Scene.h"
#include "view/scene/fwqWarScene/FWQ_War_More_War_Information_Item.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"

namespace {

constexpr Size kDialog{800, 550};
constexpr Size kBackdrop{760, 420};
constexpr Size kViewport{750, 400};
constexpr double kPageTextRise = 30;
constexpr double kListTop = 126;
constexpr double kLeft = 20;
constexpr int kTurnWords = 41240, kTurnsWords = 41241;
constexpr int kAtMaximum = 60020, kAtMinimum = 60021;
constexpr double kChooserWidth = 360, kChooserX = 220, kChooserY = 62;

}  // namespace

// The turn chooser: the turn between two arrows, from `lower` to `upper`; at either end an arrow only says so.
class LeftAndRightPanel : public RSprite {
 public:
  // Draws the starting turn without calling onChange, so the owner has to load that turn itself.
  LeftAndRightPanel(int lower, int upper, std::function<void(int)> onChange, int start)
      : RSprite(true), lower_(lower), upper_(upper), turn_(start), onChange_(std::move(onChange)) {
    add<PSwfBitmap>("assets/images/img/leftAndRightBlock_Bg.png");
    text_ = addLabel({0, 12}, {}, {.size = 24, .width = kChooserWidth, .align = TextAlign::Center});
    const StatePaths arrow{"assets/images/button/btn_arrow_down.swf", "assets/images/button/btn_arrow_up.swf", ""};
    addAt<PSwfLoaderButton>({-70, 0}, arrow, [this] { step(-1); });
    // The same arrow mirrored: scaled by -1 it reaches leftwards from x 430, as the other reaches
    // rightwards from -70.
    addAt<PSwfLoaderButton>({kChooserWidth + 70, 0}, arrow, [this] { step(1); })->setScaleX(-1);
    show();
  }

  int turn() const { return turn_; }

 private:
  void show() {
    text_->setHtml(concat(Lan::t(kTurnWords), RTools::textAddColor(std::to_string(turn_), "#ffea00"), "/", upper_,
                          Lan::t(kTurnsWords)));
  }
  // At a bound it shows a message and leaves the turn as it is, so onChange_ runs only after a
  // real change.
  void step(int by) {
    if (by < 0 && turn_ <= lower_) return RAlert::floatMsg(Lan::t(kAtMinimum));
    if (by > 0 && turn_ >= upper_) return RAlert::floatMsg(Lan::t(kAtMaximum));
    turn_ += by;
    show();
    onChange_(turn_);
  }

  int lower_, upper_, turn_;
  std::function<void(int)> onChange_;
  Ref<TextField> text_;
};

FWQ_War_More_War_Information_Panel::FWQ_War_More_War_Information_Panel(const Value& reply,
                                                                       std::function<void()> onDispose)
    : RSprite(true), onDispose_(std::move(onDispose)) {
  const auto& sheet = FWQwarScene::getInstance()._bigImages;
  addAt<PGrid9BasicPanel>({kLeft, kListTop - 10}, kBackdrop.width, kBackdrop.height, Padding(15),
                          "assets/images/img/img_guid9_7.png", "img_guid9_7");
  // Five cells of 80 px fill the viewport's 400 px exactly; a change of either size has to keep
  // the two in step.
  _movePage = addAt<RPageMovePanel<FWQ_War_More_War_Information_Item>>(
      {kLeft + 5, kListTop - 5}, PageLayout{1, 5, FWQ_War_More_War_Information_Item::kSize, kViewport});
  _movePage->openPageText(true, -kPageTextRise);
  // The page number stands on the backdrop's dark foot, which its dark red needs the pale glow to read on.
  _movePage->txtPage()->setFilter(RFilter::GLOW_PALE);

  const auto [lower, upper] = turnBounds(reply["max_pk_num"].toInt());
  // With max_pk_num 5 the chooser runs from 1 to 5 and starts at 5. A step back loads turn 4; the
  // step forward again loads 0, not 5.
  chooser_ = addAt<LeftAndRightPanel>(
      {kChooserX, kChooserY}, lower, upper, [this, upper](int turn) { load(turnToAsk(turn, upper)); }, upper);

  // The scene gets the reply first so that it can cache the turn. If it gives back no rows, the
  // list is left unfilled here.
  const Value first = FWQ_War_Match_Audition_Scene::getInstance().updataMore(reply);
  if (first.isContainer() && first.size() > 0) setRows(FWQ_War_Match_Audition_Scene::checkArr(first));

  // Created closed, so that the title is in place before autoShow.
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kDialog.width, kDialog.height, {.open = false});
  if (sheet) dialog->setTitle(sheet->getBitmap("title_more"));
  dialog->autoShow();
  dialog_ = dialog;
}

// The cache is searched by the number as asked, so the last turn is looked up under 0. On a miss
// the rows on show stay until setRows is called.
void FWQ_War_More_War_Information_Panel::load(int turn) {
  FWQ_War_Match_Audition_Scene& audition = FWQ_War_Match_Audition_Scene::getInstance();
  if (audition.warInformationDic && audition.warInformationDic->contains(turn)) {
    return setRows(FWQ_War_Match_Audition_Scene::checkArr(audition.warInformationDic->at(turn)));
  }
  FWQwarScene::getInstance().lookMatchMoreList(turn);
}

void FWQ_War_More_War_Information_Panel::setRows(const Value& fights) {
  // After dispose there is no list, and rows that come late are dropped.
  if (!_movePage) return;
  _movePage->setData(std::vector<Value>(fights.begin(), fights.end()));
}

void FWQ_War_More_War_Information_Panel::closeWindow() {
  // The dialog is held weakly, so this does nothing once it is gone.
  if (const auto dialog = dialog_.lock()) dialog->forceClose();
}

void FWQ_War_More_War_Information_Panel::dispose() {
  RSprite::dispose();
  _movePage = nullptr;
  chooser_ = nullptr;
  // The callback is taken out of the member before it runs, so a second dispose does not call it
  // again.
  if (const auto callback = std::exchange(onDispose_, nullptr)) callback();
}
