/*
 * Shows one achievement at a time and pages through the queue held by AchievnmentShowManager.
 * onShow() lays out the pop-up without calling initUI(), so the base class's frame and buttons do
 * not exist here. The close button calls closeOrNext(), which either puts the next record into the
 * same labels or closes, and the find button leaves for the wing of the record on show.
 */
#include "view/ui/achievement/AchievementPanel.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/ui/achievement/AchievnmentShowManager.h"

namespace {

constexpr char kBackground[] = "assets/images/img/di.png";
constexpr Point kBackgroundAt{180, 170};
constexpr Point kCloseAt{725, 172};
constexpr double kTitleY = 200;
constexpr Point kBlockAt{230, 260};
constexpr Point kRowImageAt{240, 270};
constexpr Point kDescAt{330, 272};
constexpr double kDescWidth = 400;
constexpr Point kFindAt{405, 370};
constexpr uint32_t kTitle = 41248;
constexpr double kCover = 0.8;

std::string titleOf(const Value& record) {
  return Lan::t(kTitle, "<font color='#be90000'>" + record["name"].toString() + "</font>");
}

}  // namespace

// Type 1 leads to the first wing, and any other value to the second.
const char* AchievementPanel::wingOf(const Value& record) {
  return record["g_type"].toInt() == 1 ? GameManager::ACHIEVEMENT_TIANGONGFANG : GameManager::ACHIEVEMENT_BIAOZHANGTANG;
}

void AchievementPanel::onShow(const Value& data) {
  record_ = data;
  const auto cover = add<Sprite>();
  // Reaches one panel size beyond each side, from -960 to 1920 across and -640 to 1280 down, so
  // the stage around the panel is dimmed as well.
  cover->graphics().beginFill(0, kCover).drawRect(-size.width, -size.height, size.width * 3, size.height * 3);
  // Lets the cover take the clicks that miss the pop-up.
  cover->setMouseEnabled(true);
  addImage(kBackgroundAt, kBackground);
  addAt<PSwfLoaderButton>(kCloseAt,
                          StatePaths{"assets/images/button/tips_close_1", "assets/images/button/tips_close_2", ""},
                          [this] { closeOrNext(); });
  title_ =
      addLabel({0, kTitleY}, titleOf(record_),
               {.color = ColorManager::TXT_COLOR_BLACK, .size = 28, .width = size.width, .align = TextAlign::Center});
  addImage(kBlockAt, "assets/images/img/txt_Block.png");
  addImage(kRowImageAt, "assets/images/img/txtImg_1.png");
  desc_ = addLabel(kDescAt, record_["desc"].toString(),
                   {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = kDescWidth, .wrap = true});
  addAt<PSwfLoaderButton>(kFindAt,
                          StatePaths{"assets/images/button/findBtn_1.png", "assets/images/button/findBtn_2.png", ""},
                          [this] { find(); });
}

// Needs the labels made by onShow(). The record is replaced along with the text, so find() leads
// to the achievement now on show.
void AchievementPanel::updata(const Value& record) {
  record_ = record;
  title_->setHtml(titleOf(record_));
  desc_->setText(record_["desc"].toString());
}

void AchievementPanel::closeOrNext() {
  AchievnmentShowManager& queue = AchievnmentShowManager::getInstance();
  if (auto next = queue.socketData()) {
    updata(*next);
    return;
  }
  // Taken out before the panel closes and run after it, so the callback finds the pop-up gone and
  // can open something else.
  const Action backFun = queue.takeBackFun();
  Screens::closePanel();
  if (backFun) backFun();
}

// Opening a scene closes the pop-up without its callback; what is still queued waits for the next arrival.
void AchievementPanel::find() {
  // The callback is taken and dropped, so that a later close does not run it.
  AchievnmentShowManager::getInstance().takeBackFun();
  Screens::open(wingOf(record_), record_["id"]);
}
