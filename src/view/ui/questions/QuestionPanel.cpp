/*
 * Shows one question at a time and decides which buttons are offered. setSubject is the one way to
 * change page: it fills either the option boxes or the text field, both of which read and write
 * Answers, and then applies the button rule. Changes made in them arrive as GROUPBOX_CHANGE
 * events, on which the rule is applied again. Submitting sends the joined answers, and the reply
 * closes the window and shows the reward.
 */
#include "view/ui/questions/QuestionPanel.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/questions/Answers.h"
#include "view/ui/questions/CheckBoxGroup.h"
#include "view/ui/questions/QuestionAlert.h"
#include "view/ui/questions/QuestionCheckBox.h"
#include "view/ui/questions/TiankongPanel.h"

namespace {

constexpr Point kProgressAt{50, 76};
constexpr Point kHelpAt{250, 72};
constexpr Point kQuestionAt{50, 124};
constexpr double kQuestionWidth = 780;
constexpr Point kAnswersAt{50, 190};
constexpr Point kPrevAt{200, 500};
constexpr Point kNextAt{520, 500};
constexpr uint32_t kHelp = 19012, kUnanswered = 19009, kSubmitQuestion = 19013;

void submitted(const Value& content) {
  RCircleLoading::close();
  PAlertObject::manager().clearAlertListByType(QuestionAlert::kQueue);
  CAwardShow::show(content["reward"]);
  UserDataManager& player = UserDataManager::getInstance();
  // Cleared before the event, so that listeners already read the new value.
  player.infoTips.wenda = 0;
  player.emit(UserDataManager::EVENT_UPDATE_TIPS);
}

}  // namespace

std::string QuestionPanel::progressHtml(int page, int pages) {
  // Pages count from 0 and are shown from 1: page 0 of 5 reads "1/5", with the 1 in red.
  return "<font color='#E60000'>" + std::to_string(page + 1) + "</font>/" + std::to_string(pages);
}

QuestionPanel::QuestionPanel(const Value& content) : RSprite(true), questions_(content["timu_list"]) {
  const Ref<CBigImages>& sheet = QuestionAlert::bigImages;
  pages_ = static_cast<int>(questions_.size());
  const auto progress = addPicture(kProgressAt, sheet, "index/tips_progress");
  progress_ = addLabel({progress->bounds().right() + 8, kProgressAt.y + 4}, "",
                       {.color = ColorManager::TXT_COLOR_BLACK, .size = 24});
  const auto help = addPicture(kHelpAt, sheet, "index/bg_help");
  addLabel({kHelpAt.x + 12, kHelpAt.y + 6}, Lan::t(kHelp), {.color = ColorManager::TXT_COLOR_BLACK, .size = 20});
  (void)help;
  question_ = addLabel(kQuestionAt, "",
                       {.color = ColorManager::TXT_COLOR_BLACK, .size = 24, .width = kQuestionWidth, .wrap = true});
  options_ = addAt<CheckBoxGroup>(kAnswersAt);
  // The boxes and the text field share one place; setSubject shows one and hides the other.
  text_ = addAt<TiankongPanel>(kAnswersAt);
  prev_ = addAt<PBmpButton>(kPrevAt, sheet, "index/btn_prev", [this] { setSubject(std::max(0, page_ - 1)); });
  next_ = addAt<PBmpButton>(kNextAt, sheet, "index/btn_next", [this] { next(); });
  // Submit lies where Next does, so the two must not be visible together.
  submit_ = addAt<PBmpButton>(kNextAt, sheet, "index/btn_tj", [this] { askSubmit(); });
  submit_->setVisible(false);
  // The event bubbles up from the box, where the group has already recorded the change, so the
  // rule sees the new answer.
  on(QuestionCheckBox::GROUPBOX_CHANGE, [this] { applyButtonRule(); });
  // Resumes at the last recorded page, held within the list: five records with three pages give
  // min(4, 2), page 2.
  setSubject(std::min(Answers::getCurrRecord(), std::max(0, pages_ - 1)));
}

void QuestionPanel::setSubject(int page) {
  page_ = page;
  const Value& question = questions_[page];
  progress_->setHtml(progressHtml(page, pages_));
  const int kind = question["optiTF"].toInt();
  const bool freeText = kind == kFreeText;
  text_->setVisible(freeText);
  options_->setVisible(!freeText);
  if (freeText) {
    text_->updateGroup(page);
  } else {
    // Set before updateList, which picks radio or tick pictures by it.
    options_->isSingle = isSingle(kind);
    options_->updateList(question["content"], page);
  }
  question_->setHtml("<font color='#E60000'>" + question["id"].toString() + ".</font>" + question["timu"].toString());
  applyButtonRule();
  prev_->setVisible(page != 0);
  next_->setVisible(page < pages_ - 1);
}

void QuestionPanel::applyButtonRule() {
  // With three pages, page 2 is the last. Until it is answered neither Next nor Submit is shown
  // there.
  const bool last = page_ >= pages_ - 1;
  submit_->setVisible(last && Answers::getAnswered(page_));
  next_->setVisible(!last);
}

void QuestionPanel::next() {
  if (!Answers::getAnswered(page_)) {
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kUnanswered));
    return;
  }
  setSubject(std::min(pages_ - 1, page_ + 1));
}

void QuestionPanel::askSubmit() {
  // The handler captures nothing of the panel, and the answers are joined only once the player
  // confirms.
  RAlert::confirm(Lan::t(kSubmitQuestion), [] {
    RCircleLoading::show();
    PHPServer::getInstance().sendData(QuestionAlert::SERVICE_SUBMIT, {playerId(), Answers::getFinalAnswer()},
                                      {.success = submitted, .noticeError = RCircleLoading::close});
  });
}
