/*
 * Runs the alliance task dialog, from loading its pictures to taking, swapping, giving up and
 * completing a task. The constructor loads the sheet, showDialog puts up the panel and asks for
 * the current task, and take stores the answer, builds the controls and draws them. From then on
 * info_ is the shared state: its status decides what the two buttons look like and do. The actions
 * that stay in the dialog send a request, change info_ from the result and call draw again.
 */
#include "view/ui/allianceActivity/AllianceTask.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/allianceActivity/task";
constexpr int kContributeLabel = 31081;
constexpr int kSilverLabel = 31082;
constexpr int kTasksLeftText = 31083;
constexpr int kSwapCostText = 31084;
constexpr int kNoTaskText = 31099;
constexpr int kNoneLeftText = 31085;
constexpr int kSwapQuestion = 31086;
constexpr int kGiveUpQuestion = 31087;
constexpr int kNotEnoughSilverText = 31072;
constexpr int kReceivedText = 31077;
constexpr int kSwappedText = 31078;
constexpr int kCompletedText = 31079;
constexpr int kGivenUpText = 31080;
constexpr int kAwardTexts[] = {31088, 31089, 31090};
constexpr Size kContent{875, 600};
constexpr uint32_t kBlue = 0x00538D;

}  // namespace

void AllianceTask::open() { make<AllianceTask>(); }

// The fields and kAwardTexts run in parallel, so their order must match. Amounts of 0 or less give
// no line: contribution 20, honour 0 and silver 100 yield two lines, with texts 31088 and 31090.
// An award that is empty or not an object yields none.
std::vector<std::string> AllianceTask::awardLines(const Value& award) {
  std::vector<std::string> lines;
  if (!award.isObject() || award.empty()) return lines;
  const char* fields[] = {"alliance_contribute", "alliance_honor", "alliance_silver"};
  for (int i = 0; i < 3; ++i) {
    if (award[fields[i]].toNumber() > 0) lines.push_back(Lan::t(kAwardTexts[i], award[fields[i]].toString()));
  }
  return lines;
}

// The loading ring stays up until showDialog closes it, which happens once the sheet has been
// loaded.
AllianceTask::AllianceTask() : RSprite(true) {
  RCircleLoading::show();
  sheet_ = DialogSheet::open(*this, kSheet, [this] { showDialog(); });
}

// Needs the loaded sheet, since the title is a picture from it. The panel is created unopened so
// that the title is in place before it is shown. The controls come later, in take, when the first
// answer is in.
void AllianceTask::showDialog() {
  RCircleLoading::close();
  const auto dialog =
      PAlertPanel::showUIPanel(Ref<AllianceTask>(this), kContent.width, kContent.height, {.open = false});
  dialog->setTitle(sheet_->getBitmap("title"));
  dialog->show();
  dialog_ = dialog;
  request("AllianceActivityService.inTask", [this](const Value& answer) { take(answer); });
}

// Sends a request that needs no argument but the player. The guard drops the answer once the
// dialog has gone, so `then` can use the members freely; work that must be done regardless cannot
// go through here, as swap shows.
void AllianceTask::request(const char* name, std::function<void(const Value&)> then) {
  PHPServer::getInstance().sendData(name, {playerId()}, {.success = guard(std::move(then))});
}

// Handles the first answer only. The later ones update info_ and call draw, so the controls are
// built once and the swap price and daily limit keep the values read here.
void AllianceTask::take(const Value& answer) {
  info_.emplace(answer["info"]);
  refresh_need_silver_ = answer["refresh_need_silver"].toInt();
  day_max_task_ = answer["day_max_task"].toInt();
  build();
  draw();
}

void AllianceTask::build() {
  addPicture({40, 70}, sheet_, "bg_panel");
  line_ = addLabel({60, 100}, "", {.color = 0x530E06, .size = 30, .width = 760, .align = TextAlign::Center});
  description_ = addLabel({190, 160}, "", {.color = 0x530E06, .size = 24, .width = 500, .wrap = true});
  const auto honorLabel = addPicture({120, 330}, sheet_, "bg_honor");
  honor_ = addAt<CBmpNumEasy>({honorLabel->bounds().right() + 8, 336}, 0, 2, false, true);
  const auto contributeLabel = addLabel({360, 336}, Lan::t(kContributeLabel), {.color = kBlue});
  contribute_ = addAt<CBmpNumEasy>({contributeLabel->bounds().right() + 8, 336}, 0, 2, false, true);
  const auto silverLabel = addLabel({600, 336}, Lan::t(kSilverLabel), {.color = kBlue});
  silver_ = addAt<CBmpNumEasy>({silverLabel->bounds().right() + 8, 336}, 0, 0, false, true);
  // The handlers look up leftAction_ and rightAction_ at each press, so draw can give a button
  // another task without making a new one.
  left_ = addAt<PBmpButton>({210, 420}, sheet_, "btn_receive_", [this] { (this->*leftAction_)(); });
  right_ = addAt<PBmpButton>({520, 420}, sheet_, "btn_refresh_", [this] { (this->*rightAction_)(); });
  left_today_ = addLabel({60, 510}, "", {.color = kBlue, .size = 22, .width = 760, .align = TextAlign::Center});
  swapCost_ = add<CAssetsTFText>("", 300, 546, kBlue, 22);
}

void AllianceTask::draw() {
  if (!info_) return;
  // A task_id of 0 means there is no task to show. The message comes first and the dialog closes
  // half a second later, if it has not been closed already.
  if (info_->task_id == 0) {
    RAlert::showMsgTip(Lan::t(kNoTaskText));
    after(500ms, [dialog = dialog_] {
      if (dialog) dialog->forceClose();
    });
    return;
  }
  const Value& row = info_->sys_task;
  // The progress is drawn as done/needed: a task_para of 2 with a para_max of 5 reads 2/5.
  line_->setHtml(concat("<font color='#FF6204'>", RTools::changeToHtmlTxt(row["task_title"].toString()),
                        "</font>    <font color='#B90000'>", info_->task_para, "</font>/", row["para_max"].toInt()));
  description_->setHtml(RTools::changeToHtmlTxt(row["task_desc"].toString()));
  honor_->update(info_->alliance_honor);
  contribute_->update(info_->alliance_contribute);
  silver_->update(info_->alliance_silver);
  // The text gets what is left and the limit: with 3 of 10 tasks done it is given 7 and 10.
  left_today_->setHtml(Lan::t(kTasksLeftText, "#B90000", day_max_task_ - info_->today_done_task, day_max_task_));
  swapCost_->update(Lan::t(kSwapCostText, "#B90000", refresh_need_silver_), kBlue, 22);

  // Keeps each button's picture, action and state in one row, so that a status cannot show one
  // action and run another.
  struct Buttons {
    const char* left;
    void (AllianceTask::*leftAction)();
    const char* right;
    void (AllianceTask::*rightAction)();
    bool rightEnabled;
  };
  // The row for a task not yet taken, and for any status that matches neither case below.
  Buttons buttons{"btn_receive_", &AllianceTask::receive, "btn_refresh_", &AllianceTask::swap, true};
  if (info_->status == InfoAllianceTask::kTaken) {
    buttons = {"btn_go", &AllianceTask::go, "btn_giveUp_", &AllianceTask::giveUp, true};
  } else if (info_->status == InfoAllianceTask::kDone) {
    // A finished task can only be completed: the swap button is still shown but disabled.
    buttons = {"btn_complete_", &AllianceTask::complete, "btn_refresh_", &AllianceTask::swap, false};
  }
  left_->updateBigImages(sheet_, buttons.left);
  left_->setEnabled(true);
  leftAction_ = buttons.leftAction;
  right_->updateBigImages(sheet_, buttons.right);
  right_->setEnabled(buttons.rightEnabled);
  rightAction_ = buttons.rightAction;
  // While a task is taken the right button gives it up, so there is no swap price to show.
  swapCost_->setVisible(info_->status != InfoAllianceTask::kTaken);
}

// Tells the player itself when it returns true, so callers just return. It holds back receive and
// swap; a task already taken can still be given up or completed.
bool AllianceTask::noneLeftToday() const {
  if (info_->today_done_task != day_max_task_) return false;
  RAlert::showMsgTip(Lan::t(kNoneLeftText));
  return true;
}

// The answer's content is not read: its success is enough to mark the task as taken here, and draw
// then changes the buttons.
void AllianceTask::receive() {
  if (noneLeftToday()) return;
  request("AllianceActivityService.receiveTask", [this](const Value&) {
    RAlert::floatMsgArray({Lan::t(kReceivedText)});
    info_->status = InfoAllianceTask::kTaken;
    draw();
  });
}

void AllianceTask::swap() {
  if (noneLeftToday()) return;
  // The price is copied when the player agrees, so the amount checked against the silver is also
  // the amount taken off later. The success handler captures only that copy and the guarded
  // redraw, which lets it run without the dialog.
  RAlert::confirm(Lan::t(kSwapQuestion, refresh_need_silver_), guard([this] {
                    const int price = refresh_need_silver_;
                    // Silver equal to the price is enough: at a price of 50, 50 goes through,
                    // while 49 shows the message and sends nothing.
                    if (UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SILVER) < price) {
                      return void(RAlert::showMsgTip(Lan::t(kNotEnoughSilverText)));
                    }
                    // Paid once the server has swapped it, even if the dialog has closed by then.
                    const auto redraw = guard([this](const Value& answer) {
                      info_->update(answer["info"]);
                      draw();
                      RAlert::floatMsgArray({Lan::t(kSwappedText)});
                    });
                    PHPServer::getInstance().sendData("AllianceActivityService.refreshTask", {playerId()},
                                                      {.success = [price, redraw](const Value& answer) {
                                                        UserDataManager::getInstance().updateSingleAdd(
                                                            UserDataManager::TYPE_SILVER, -price);
                                                        redraw(answer);
                                                      }});
                  }));
}

// Leaves for the screen where the task is done, closing the dialog first. The jump carries a
// second one that leads back to the alliance screen's task entry. Without a task row there is no
// entrance to read, so the press does nothing.
void AllianceTask::go() {
  if (!info_->sys_task.isObject()) return;
  if (dialog_) dialog_->forceClose();
  const auto back = make<InfoSystemJump>(AllianceInfoUI::kTaskJump);
  SystemJumpManager::jump(make<InfoSystemJump>(info_->sys_task["entrance"].toString(), Value(), back));
}

// Guarded twice, as the dialog can close while the question is open or while the request is on its
// way; request covers the second case.
void AllianceTask::giveUp() {
  RAlert::confirm(Lan::t(kGiveUpQuestion), guard([this] {
                    request("AllianceActivityService.cancelTask", [this](const Value& answer) {
                      info_->update(answer["info"]);
                      draw();
                      RAlert::floatMsgArray({Lan::t(kGivenUpText)});
                    });
                  }));
}

// The answer holds both the next state and the award. The dialog is redrawn before the messages,
// and the award is joined into a single message, left out when awardLines finds nothing to list.
void AllianceTask::complete() {
  request("AllianceActivityService.finishTask", [this](const Value& answer) {
    info_->update(answer["info"]);
    draw();
    RAlert::floatMsgArray({Lan::t(kCompletedText)});
    if (const auto lines = awardLines(answer["award"]); !lines.empty()) RAlert::floatMsg(join(lines, "<br/>"));
  });
}
