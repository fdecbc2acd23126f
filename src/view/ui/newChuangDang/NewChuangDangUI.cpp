/*
 * Shows one chapter's stages, progress and award in a panel, together with what the player's next
 * stage drops. Once the sheet is loaded, build() lays out the widgets and requests the player's
 * own chapter; a choice in the chapter strip makes the same request for another. The answer goes
 * to showChapter(), which fills the widgets held in now_, so they have to exist before the first
 * request. In now_, playerChapter and shownChapter also tell a finished chapter from the current
 * one, and takeAward() claims for the one shown.
 */
#include "view/ui/newChuangDang/NewChuangDangUI.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/drop/RGetDropItem.h"
#include "model/story/ChapterOverview.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/story/NPCTaskTb.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/movie/MovieBigImagesTexiao.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/accomplish/AccomplishAlert.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/story/StoryButton.h"
#include "view/ui/newChuangDang/AwardBox.h"
#include "view/ui/newChuangDang/ChapterBox.h"
#include "view/ui/newChuangDang/DropBox.h"
#include "view/ui/newChuangDang/HeroBox.h"

namespace {

constexpr uint32_t kNextBossText = 18006;
constexpr uint32_t kStoryOverText = 18007;
constexpr uint32_t kAwardTakenText = 18008;

constexpr Point kTitleAt{20, 10};
constexpr Point kGoldAt{540, 18};
constexpr Point kRecordButtonAt{790, 2};
constexpr Point kChaptersAt{105, 80};
constexpr Point kStagesAt{80, 162};
constexpr Point kAwardBandAt{20, 392};
constexpr Point kNextStageBandAt{20, 520};
constexpr double kNoteHeight = 74;  // The next stage's note, from its top to the band's foot.
// The tutorial's arrow ends just within the go button's top, left of its middle, so that the box above it stands on the
// award band's empty right end: on a boss card it lay over his portrait, and above the card over the chapter strip.
constexpr Point kGoArrowTip{40, 4};
constexpr Point kCloseArrowTip{33, 62};

void openMartialRecord() {
  Screens::closePanel();
  AccomplishAlert::openFromOverview();
}

// Items and the like reach the player through the bag's own requests.
void creditBalances(const DropList& award) {
  for (const DropRecord& drop : award) {
    // Only user balances are credited here; a drop that yields no reward item is passed over.
    if (drop.type != DropRecord::kUser) continue;
    if (const auto reward = RGetDropItem::getDropItem(drop)) reward->credit();
  }
}

}  // namespace

void NewChuangDangUI::onShow(const Value&) {
  initUI();
  // Drops the widget references and the page's state together, so that nothing of this showing is
  // held on to after the panel is disposed.
  onDispose([this] { now_ = {}; });
  loadSheet("assets/images/ui/newChuangDang/1", [this] { build(); });
}

void NewChuangDangUI::build() {
  // Set before the rest, as the strip is built up to this chapter and showAward() compares against
  // it.
  now_.playerChapter = ChapterOverview::reachedChapter(UserDataManager::getInstance().chapterID);
  addPicture(kTitleAt, sheet_, "title");
  addAt<RUserAssetsTF>(kGoldAt, UserDataManager::TYPE_GOLD, ColorManager::TXT_COLOR_BLACK);

  const auto chapters = addAt<ChapterBox>(kChaptersAt, [this](int chapterId) { requestChapter(chapterId); });
  chapters->setBg(sheet_->getBitmap("bg_red"));
  chapters->createBox(*sheet_, now_.playerChapter);
  now_.stages = addAt<HeroBox>(kStagesAt);
  buildAwardBand();
  buildNextStageBand();

  addAt<PBmpButton>(kRecordButtonAt, sheet_, "btn_cj", openMartialRecord);
  now_.giftSparkle =
      addChild(make<MovieBigImagesTexiao>("libao", kRecordButtonAt.x, kRecordButtonAt.y, 0)->getRender());
  // Hidden until an answer says that some award waits.
  now_.giftSparkle->setVisible(false);
  raiseButtons();
  // The close leads back to the city's level-up: its bubble stands below it, as on its left it would hide the record.
  GuideManager::getInstance().registerWayBack(btn_close, kCloseArrowTip, 0, GuideDirection::Up);
  // createBox() selects its title without calling onChoose_, so the first chapter has to be
  // requested here.
  requestChapter(now_.playerChapter);
}

void NewChuangDangUI::buildAwardBand() {
  const auto band = addAt<RSprite>(kAwardBandAt, true);
  band->addPicture({}, sheet_, "bg_award");
  band->addPicture({20, 18}, sheet_, "title_progress");
  now_.progress = band->addLabel({150, 18}, "", {.color = ColorManager::TXT_COLOR_BLACK, .size = 26, .bold = true});
  now_.awardTitle = band->addPicture({20, 68}, sheet_, "title_award");
  now_.awards = band->addAt<AwardBox>({110, 2});
  now_.getAward = band->addAt<PBmpButton>({765, 34}, sheet_, "btn_getAward", [this] { takeAward(); });
  // The button and the stamp both start hidden, as neither is right until showAward() knows the
  // chapter's state.
  now_.getAward->setVisible(false);
  now_.passedStamp = band->addPicture({380, 22}, sheet_, "img_passed");
  now_.passedStamp->setVisible(false);
}

void NewChuangDangUI::buildNextStageBand() {
  const auto band = addAt<RSprite>(kNextStageBandAt, true);
  band->addPicture({}, sheet_, "bg_drop");
  now_.note = band->addLabel(
      {15, 22}, "",
      {.color = ColorManager::TXT_COLOR_WHITE, .size = 22, .width = 300, .wrap = true, .height = kNoteHeight});
  now_.drops = band->addAt<DropBox>({315, 5});
  now_.go = band->addAt<PBmpButton>({800, 22}, sheet_, "btn_go", Screens::opener(GameManager::MAINLINE));
}

// The go button is where the story goes on, and so where the player wins the level that the tutorial waits for.
void NewChuangDangUI::offerGo(bool live) {
  GuideManager& guide = GuideManager::getInstance();
  // The same list serves both ways, so each point registered while the button is live is also
  // withdrawn when it is not.
  auto targets = StoryButton::guideTargets(now_.go, kGoArrowTip, GuideDirection::Down);
  targets.push_back({now_.go, 0, GuideSystemData::levelWayPoint, kGoArrowTip, GuideDirection::Down});
  if (live) return guide.registerTargets(*now_.go, targets);
  for (const InfoGuideSingleData& target : targets) guide.withdraw(target.pointID, *now_.go);
}

void NewChuangDangUI::requestChapter(int chapterId) {
  const auto onAnswer = guard([this](const Value& content) {
    // An empty answer leaves the page as it was, with the former chapter still the shown one.
    if (!content.empty()) showChapter(ChapterOverview(content));
  });
  PHPServer::getInstance().sendData("StoryService.getNewStory", {playerId(), chapterId}, {.success = onAnswer});
}

void NewChuangDangUI::showChapter(const ChapterOverview& chapter) {
  // Taken from the answer and not from the request, so takeAward() claims for the chapter on
  // screen even while another is being fetched.
  now_.shownChapter = chapter.chapterId;
  now_.giftSparkle->setVisible(chapter.anyAwardWaits);
  showAward(chapter);
  now_.go->setEnabled(chapter.canGoOn);
  // Runs for every chapter shown, so the tutorial stops pointing at the button once it is
  // disabled.
  offerGo(chapter.canGoOn);
  now_.stages->createBox(*sheet_, chapter.stages);
  now_.progress->setHtml(concat(RTools::textAddColor(concat(chapter.defeatedCount), ColorManager::HTML_COLOR_RED),
                                " / ", chapter.bossCount));
  // Filled once, from the player's own chapter, whichever is looked at afterwards.
  if (!now_.nextStageFilled && chapter.listsStages) showNextStage(chapter);
}

void NewChuangDangUI::showAward(const ChapterOverview& chapter) {
  // With the player in chapter 4, chapter 4 lists its award with neither button nor stamp. Chapter
  // 2 shows the award and the button while it is unclaimed, and afterwards an empty row under the
  // stamp.
  const bool isFinished = chapter.chapterId != now_.playerChapter;
  const bool isTaken = isFinished && chapter.awardTaken;
  now_.awardTitle->setVisible(!isTaken);
  now_.awards->update(isTaken ? DropList() : chapter.award);
  now_.getAward->setVisible(isFinished && !isTaken);
  now_.passedStamp->setVisible(isTaken);
}

void NewChuangDangUI::showNextStage(const ChapterOverview& chapter) {
  if (!chapter.canGoOn) return now_.note->setHtml(Lan::t(kStoryOverText));
  // Made once: the returns below leave nextStageFilled unset, so a later answer can come through
  // here again. The light is added to the button's parent because the button's x and y count from
  // there.
  if (!now_.goLight)
    now_.goLight = now_.go->parent()->add<PMovieTeXiao>("cdLightsEffect", now_.go->x(), now_.go->y(), 0, nullptr, true);

  const ChapterOverview::Stage* stage = chapter.nextStage();
  if (!stage) return;
  now_.drops->update(*sheet_, *stage);
  const auto boss = getTb<NPCTaskTb>(stage->hero.npc_task_id);
  if (!boss) return;
  now_.note->setHtml(Lan::t(kNextBossText, RTools::getTipsTFColorHtml(boss->color), boss->name()));
  // Set only when both drops and note are filled; until then the next chapter that lists its
  // stages tries again.
  now_.nextStageFilled = true;
}

void NewChuangDangUI::takeAward() {
  // The chapter is captured at the tap. If the player taps in chapter 2 and chapter 3 is on screen
  // when the answer comes, 2 differs from 3 and the button there is left alone, though the message
  // still appears.
  const auto hideButton = guard([this, chapterId = now_.shownChapter] {
    if (chapterId == now_.shownChapter) now_.getAward->setVisible(false);
    RAlert::floatMsg(Lan::t(kAwardTakenText));
  });
  // The credit stands outside guard(), so that it does not depend on the panel; only hiding the
  // button and the message do. An empty answer credits nothing and leaves the button for another
  // try.
  const auto onAnswer = [hideButton](const Value& content) {
    if (content.empty()) return;
    creditBalances(content["award"]);
    hideButton();
  };
  PHPServer::getInstance().sendData("StoryService.getChapterAward", {playerId(), now_.shownChapter},
                                    {.success = onAnswer});
}
