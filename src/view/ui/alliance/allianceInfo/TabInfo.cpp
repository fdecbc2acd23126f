/*
 * Runs the alliance's main tab, with the members on the left and the record, notice and buttons on
 * the right. The constructor builds the frame with several controls hidden or disabled; BindData
 * fills it, switches them on and keeps the answer in answer_, whose being null tells later
 * handlers that there is nothing to act on. Events of member rows become requests once the player
 * has confirmed them, and a success rewrites the stored member list instead of loading it again.
 * Events on the stage bring in what other panels did, such as an edited notice, new silver or a
 * promotion.
 */
#include "view/ui/alliance/allianceInfo/TabInfo.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/alliance/AllianceLevelInfoTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"
#include "view/ui/alliance/allianceInfo/ItemAllianceIcon.h"
#include "view/ui/alliance/allianceInfo/ItemInfo.h"
#include "view/ui/alliance/allianceInfo/PanelAllianceUpdateAlert.h"
#include "view/ui/alliance/allianceInfo/PanelBuildAlert.h"
#include "view/ui/alliance/allianceInfo/PanelEditAlert.h"
#include "view/ui/alliance/allianceInfo/PanelMyInfo.h"
#include "view/ui/alliance/allianceInfo/PanelUpJob.h"
#include "view/ui/alliance/allianceInfo/SalaryEvent.h"
#include "view/ui/mail/WriteEmailPanel.h"

namespace {

constexpr int kNoticeSavedText = 31052;
constexpr int kLeftText = 31056;
constexpr int kUpJobText = 31053;
constexpr int kFiredText = 31054;
constexpr int kDeputyText = 31055;
constexpr int kMemberText = 31107;
constexpr int kTransferredText = 31057;
constexpr int kLeaveQuestion = 31019;
constexpr int kDissolveQuestion = 31020;
constexpr int kFireQuestion = 31100;
constexpr int kAppointQuestion = 31102;
constexpr int kDismissQuestion = 31106;
constexpr int kTransferQuestion = 31098;
constexpr int kNoticePromptText = 31046;
constexpr int kMailToAllText = 34070;

constexpr Point kListAt{14, 6};
constexpr double kRecordX = 548;
constexpr double kValueX = 680;
constexpr Point kNoticeAt{540, 246};
constexpr Size kNoticeSize{380, 150};
// 540 + 380 - 680 leaves 240 for the alliance's name.
constexpr double kValueRoom = kNoticeAt.x + kNoticeSize.width - kValueX;  // To the right panel's inner edge.
constexpr Point kPromptAt{20, 8};

PHPServer& server() { return PHPServer::getInstance(); }
int alliance() { return UserDataManager::getInstance().alliance; }
// Reads the job from the record that AllianceInfoUI holds, not from answer_.
int myJob() { return AllianceInfoUI::getInstance().myinfo()["job_id"].toInt(); }

}  // namespace

TabInfo::TabInfo(Ref<CBigImages> sheet, Ref<CBigImages> sheet2)
    : RSprite(true), sheet_(std::move(sheet)), sheet2_(std::move(sheet2)) {
  // Without the first sheet nothing is built and no event is listened to. The order below matters
  // as well: the handlers use controls that buildFrame() creates.
  if (!sheet_) return;
  buildFrame();
  listenToEvents();
}

void TabInfo::dispose() {
  RSprite::dispose();
  // Puts the tab back to its state before BindData, so the handlers that test answer_ for null
  // return early.
  answer_ = {};
}

void TabInfo::buildFrame() {
  addImage({4, 0}, "assets/images/ui/allianceInfo/bg_left");
  addImage({530, 0}, "assets/images/ui/allianceInfo/bg_right");
  addPicture({kRecordX + 10, 6}, sheet_, "title_right");

  // One column of four members to a page; the factory keeps its own reference to the sheet.
  members_ = addAt<RPageMovePanel<ItemInfo>>(kListAt, PageLayout{1, 4, ItemInfo::kSize, {514, 432}},
                                             [sheet = sheet_] { return make<ItemInfo>(sheet); });
  members_->openPageText(true, -4);

  icon_ = addAt<ItemAllianceIcon>({kRecordX + 6, 50}, 0);
  name_ = addLabel({kValueX, 56}, "", {.color = 0x121212, .size = 30, .bold = true, .width = kValueRoom});
  silver_ = addLabel({kValueX, 140}, "", {.color = 0x530E06, .size = 24, .bold = true});
  count_ = addLabel({kValueX, 172}, "", {.color = 0x530E06, .size = 24});
  rank_ = addLabel({kValueX, 204}, "", {.color = 0xFF6204, .size = 24});

  noticeArea_ = addAt<RSprite>(kNoticeAt, true);
  noticeArea_->addPicture({}, sheet_, "bg_notice")->setSize(kNoticeSize.width, kNoticeSize.height);
  noticeText_ = noticeArea_->addLabel(
      {10, 44}, "",
      {.color = 0xFFEA00, .size = 24, .width = kNoticeSize.width - 20, .align = TextAlign::Center, .wrap = true});
  prompt_ = noticeArea_->addAt<RSprite>(kPromptAt);
  const auto mark = prompt_->addPicture({}, sheet_, "tanhao");
  // The prompt keeps within the notice's plate, as far in from its right edge as it starts from the left.
  const double promptX = mark->width() + 6;
  // With a mark 24 wide the text starts at 30 and is 310 wide, so it ends at 360 of the plate's
  // 380, 20 short of the edge.
  prompt_->addLabel({promptX, 2}, Lan::t(kNoticePromptText),
                    {.color = 0xC0AE78, .size = 22, .width = kNoticeSize.width - 2 * kPromptAt.x - promptX});
  prompt_->setVisible(false);
  noticeArea_->setMouseEvent(false, InputOff::kGreyed);  // Until the answer says who leads.
  // The press is bound once for all players; the mouse setting decides who can use it, and
  // editNotice() tests the job again.
  bindCardPress(*noticeArea_, {}, [this] { editNotice(); });

  constexpr double kRow1 = 414, kRow2 = 476;
  addAt<PBmpButton>({kRecordX, kRow1}, sheet_, "btn_more",
                    [] { Screens::open(GameManager::ALLIANCEUI, Value::object({{"directShow", true}})); });
  myInfo_ = addAt<PBmpButton>({kRecordX + 130, kRow1}, sheet_, "btn_myInfo", [this] {
    if (answer_.isNull()) return;
    server().sendData("AllianceService.myInfo", {playerId()},
                      {.success = guard([this](const Value& content) {
                         PAlertPanel::showPanel(make<PanelMyInfo>(content), 930, 610)
                             ->setTitle(sheet2_->getBitmap("myinfo/title_myinfo"));
                       })});
  });
  myInfo_->setEnabled(false);  // Until the answer shows the alliance that the player's record is of.
  // Placed 4 further out than the button on both axes so that it frames it; BindData and the
  // salary event switch it.
  glow_ = addAt<CMovieBigImagesTexiao>({kRecordX + 130 - 4, kRow1 - 4}, "liuguang_120x50");
  addAt<PBmpButton>({kRecordX + 260, kRow1}, sheet_, "btn_update", [this] {
    PAlertPanel::showPanel(make<PanelAllianceUpdateAlert>(), 930, 610)
        ->setTitle(sheet2_->getBitmap("allianceUpdate/title"));
  });
  addAt<PBmpButton>({kRecordX, kRow2}, sheet_, "btn_build", [this] { requestDonation(); });
  // Stays hidden until BindData knows the player's job, as the picture differs between leaving and
  // dissolving.
  leave_ = addAt<PBmpButton>({kRecordX + 130, kRow2}, sheet_, "btn_quit", [this] { leave(); });
  leave_->setVisible(false);
  // mailGold_ is read at the tap, so the price is that of the latest answer.
  mailAll_ = addAt<PBmpButton>({kRecordX + 260, kRow2}, sheet_, "btn_email_",
                               [this] { WriteEmailPanel::open(Lan::t(kMailToAllText), mailGold_); });
  mailAll_->setVisible(false);
}

void TabInfo::listenToEvents() {
  // The three member actions share confirmMemberAction() and differ in their request and question.
  on(AllianceEvent::FIRE_ALLIANCE_MEMBER,
     [this](AllianceEvent& event) { confirmMemberAction(event, "AllianceService.delMember", kFireQuestion); });
  on(AllianceEvent::SET_ALLIANCE_ASSISTANT, [this](AllianceEvent& event) {
    confirmMemberAction(event, "AllianceService.setAssistant",
                        event.appoint_assitant == 1 ? kAppointQuestion : kDismissQuestion);
  });
  on(AllianceEvent::TRANSFER_ALLIANCE_LEADER,
     [this](AllianceEvent& event) { confirmMemberAction(event, "AllianceService.transferLeader", kTransferQuestion); });

  // These are caught on the stage because their senders need not be children of this tab:
  // PanelUpJob, for one, is shown through PAlertPanel, and its UPJOB_APPLY would not pass through
  // here.
  Stage& stage = Stage::get();
  listen(stage, AllianceEvent::ALLIANCE_NOTICE_CHANGE, [this](AllianceEvent& event) {
    // Takes over the draft without drawing it; the label changes in setNotice(), after the server
    // has saved the text. The flag marks it as the player's plain text, which the edit panel must
    // get escaped.
    notice_ = event.noticeStr;
    noticePlain_ = true;
  });
  listen(stage, AllianceEvent::ALLIANCE_SHOW_BUILDUI, [this] { requestDonation(); });
  listen(stage, AllianceEvent::SHOW_UPJOB, [this] { showUpJob(); });
  listen(stage, AllianceEvent::UPJOB_APPLY, [this] {
    server().sendData("AllianceService.upJob", {playerId()}, {.success = guard([this] {
                                                                // Asks for the promotion data again, so that the
                                                                // open panel moves on to the new job and the one
                                                                // after it.
                                                                showUpJob();
                                                                RAlert::floatMsg(Lan::t(kUpJobText));
                                                              })});
  });
  listen(stage, AllianceEvent::UPDATE_ALLIANCE_SILVER, [this](AllianceEvent& event) { addSilver(event); });
  listen(stage, AllianceEvent::UPDATE_ALLIANCE_CONTRIBUTE, [this](AllianceEvent& event) {
    // Applies to the player's own row alone.
    rewriteRow(playerId(), MemberRules::Change::Contribution, event.addContribute);
  });
  listen(SalaryEvent::getInstance(), SalaryEvent::GET_SALARY, [this] { glow_->update(false); });
}

// Fills the tab from an answer; one without members changes nothing. The record in AllianceInfoUI
// must be up to date before this runs, since the player's job and the right to mail everyone are
// read from there.
void TabInfo::BindData(const Value& content) {
  const Value& members = content["members"];
  if (!members.isList() || members.empty()) return;
  answer_ = content;
  myInfo_->setEnabled(true);
  mailGold_ = content["alliance_mail_need_gold"].toInt();
  glow_->update(content["get_salary"].toNumber() > 0);
  members_->setData({members.begin(), members.end()});
  mailAll_->setVisible(AllianceInfoUI::getInstance().myinfo()["can_email"].toInt() == 1);
  // The picture is set before the button becomes visible, so the wrong one of the two is never
  // seen on first showing.
  leave_->updateBigImages(sheet_, myJob() == AllianceJobs::kLeader ? "btn_dissolve" : "btn_quit");
  leave_->setVisible(true);
  const bool leads = myJob() == AllianceJobs::kLeader;
  // Set from every answer in both directions, so a player who is no longer leader loses the edit
  // prompt as well.
  noticeArea_->setMouseEvent(leads, InputOff::kGreyed);
  prompt_->setVisible(leads);
  drawRecord(content["data"]);
  setNotice(content["data"]["affiche_in"].toString());
}

// Writes the alliance's record into the labels that buildFrame() left empty. With 12 of 30 members
// the count reads 12 / 30, the 12 in red.
void TabInfo::drawRecord(const Value& data) {
  name_->setHtml(escapeHtml(data["name"].toString()));
  // Must remain a bare number, because addSilver() reads the sum back from this label.
  silver_->setHtml(concat(data["silver"].toInt64()));
  count_->setHtml(
      concat("<font color='#e60000'>", data["member_num"].toInt(), "</font> / ", data["member_max"].toInt()));
  rank_->setHtml(concat(data["rank"].toInt()));
  // The level's digits are created with the first record and merely updated after that.
  if (!level_) level_ = addAt<CBmpNumEasy>({kValueX, 104}, 0, 2);
  level_->update(data["level"].toInt());
  icon_->update(data["icon_id"].toInt());
}

void TabInfo::setNotice(std::string text, bool plain) {
  // Has to be worked out before the next line moves the text away. A notice of nothing but blanks
  // counts as empty.
  const bool empty = RTools::trim(text).empty();
  notice_ = std::move(text);
  noticePlain_ = plain;
  noticeText_->setHtml(escapeHtml(notice_));
  // Over an empty notice the prompt moves to the middle of the plate, y = (150 - 30) / 2 = 60;
  // otherwise it returns to its place above the text.
  prompt_->setPosition(empty ? Point{(kNoticeSize.width - prompt_->width()) / 2, (kNoticeSize.height - 30) / 2}
                             : kPromptAt);
}

// Opens the edit dialog for the leader. The dialog hands its text over through
// ALLIANCE_NOTICE_CHANGE, so send reads notice_ when OK is pressed, not when the dialog opens.
void TabInfo::editNotice() {
  if (answer_.isNull() || myJob() != AllianceJobs::kLeader) return;
  const auto send = guard([this] {
    // What goes back untouched is the server's markup still; what the player wrote is his plain text.
    const auto saved = guard([this, plain = noticePlain_](const Value& content) {
      RAlert::floatMsg(Lan::t(kNoticeSavedText));
      setNotice(content["affiche_in"].toString(), plain);
    });
    server().sendData("AllianceService.updateAffiche", {playerId(), alliance(), notice_}, {.success = saved});
  });
  // The panel reads its notice as html: the server's notice is markup, and reads as its text; one that the player wrote
  // here is plain, so that "<b>&" saved comes back as typed, not read as a tag.
  const auto dialog =
      PAlertPanel::showPanel(make<PanelEditAlert>(sheet_, noticePlain_ ? escapeHtml(notice_) : notice_), 600,
                             PanelEditAlert::kDialogHeight, {.ok = true, .onOk = send, .cancel = true});
  dialog->setTitle(sheet_->getBitmap("edit/title_edit"));
}

void TabInfo::leave() {
  if (answer_.isNull()) return;
  // Both cases send the same exitMember request; the job in the answer only selects the question.
  const int question = answer_["my"]["job_id"].toInt() == AllianceJobs::kLeader ? kDissolveQuestion : kLeaveQuestion;
  RAlert::confirm(Lan::t(question), guard([] {
                    // Uses nothing of this tab, so it needs no guard and can still finish after
                    // closePanel(), when it clears the player's alliance id and name.
                    server().sendData("AllianceService.exitMember", {playerId(), alliance()}, {.success = [] {
                                        RAlert::floatMsg(Lan::t(kLeftText));
                                        Screens::closePanel();
                                        UserDataManager& player = UserDataManager::getInstance();
                                        player.alliance = 0;
                                        player.allianceName.clear();
                                      }});
                  }));
}

// Asks first and sends after the player agrees. The values are copied out of the event because
// that is a reference, which may no longer be valid when the question is answered.
void TabInfo::confirmMemberAction(const AllianceEvent& event, const char* request, int question) {
  const int uid = event.uid;
  const std::string command = request;
  const int appoint = event.appoint_assitant;
  RAlert::confirm(Lan::t(question), guard([this, uid, command, appoint] {
                    if (command == "AllianceService.delMember") {
                      // Each request has its own arguments: removal adds the alliance, the deputy
                      // request adds the appoint flag, and the transfer sends just the two
                      // players.
                      return server().sendData(command, {playerId(), alliance(), uid},
                                               {.success = guard([this, uid] {
                                                  RAlert::floatMsg(Lan::t(kFiredText));
                                                  rewriteRow(uid, MemberRules::Change::Removed);
                                                })});
                    }
                    if (command == "AllianceService.setAssistant") {
                      const auto answered = guard([this, uid](const Value& content) {
                        // The server's flag decides the new job, not the one that was asked for.
                        // The default of -1 keeps an answer without a flag apart from 0, which
                        // would turn the member into an ordinary one.
                        const int flag = content["flag"].toInt(-1);
                        if (flag == 1) {
                          RAlert::floatMsg(Lan::t(kDeputyText));
                          rewriteRow(uid, MemberRules::Change::Deputy);
                        } else if (flag == 0) {
                          RAlert::floatMsg(Lan::t(kMemberText));
                          rewriteRow(uid, MemberRules::Change::Member);
                        }
                      });
                      return server().sendData(command, {playerId(), uid, appoint}, {.success = answered});
                    }
                    // Any other command ends here, which for the present callers is the transfer.
                    // It reports success but rewrites no row.
                    server().sendData(command, {playerId(), uid},
                                      {.success = [] { RAlert::floatMsg(Lan::t(kTransferredText)); }});
                  }));
}

// Applies one change to the stored members and redraws the list. The job name is worked out for
// every kind of change: deputy for Deputy, member for all others, including removal and
// contribution.
void TabInfo::rewriteRow(int uid, MemberRules::Change change, int contribution) {
  if (answer_.isNull()) return;
  const int job = change == MemberRules::Change::Deputy ? AllianceJobs::kDeputy : AllianceJobs::kMember;
  const auto members = MemberRules::rewrite(answer_["members"], uid, change, Stools::getJobByJobId(job), contribution);
  // No result from the rewrite means nothing to store or draw.
  if (!members) return;
  // Stored back so that the next change builds on this one: after two removals in turn, both
  // members stay gone.
  answer_.set("members", *members);
  members_->update({members->begin(), members->end()});
}

// Adds a donation to the silver on show, without a new answer: 12000 on the label and 500 more
// give 12500.
void TabInfo::addSilver(const AllianceEvent& event) {
  const int64_t shown = Value(silver_->text()).toInt64();
  silver_->setHtml(concat(shown + event.addSilverNum));
  // A level of 0 means that the event brings no new level. The test of answer_ also protects
  // level_, which first exists once BindData has drawn a record.
  if (event.allianceLevel == 0 || answer_.isNull()) return;
  level_->update(event.allianceLevel);
  // A level without a table entry keeps the present icon.
  if (const auto badge = getTb<AllianceLevelInfoTb>(event.allianceLevel)) {
    icon_->update(badge->icon_id);
  }
}

// Serves both the build button and the stage event, and opens the dialog when the list has
// arrived.
void TabInfo::requestDonation() {
  server().sendData("AllianceService.buildList", {playerId(), alliance()},
                    {.success = guard([this](const Value& content) {
                       const auto dialog =
                           PAlertPanel::showForcePanel(make<PanelBuildAlert>(content), 950, 590, {.open = false});
                       dialog->type = PAlertManager::TYPE_UI;
                       dialog->setTitle(sheet2_->getBitmap("build/title_build"));
                       dialog->autoShow();
                     })});
}

void TabInfo::showUpJob() {
  server().sendData("AllianceService.showUpJob", {playerId(), alliance()},
                    {.success = guard([this](const Value& content) {
                       // While a promotion panel is held, the new answer redraws it in place. This
                       // is what keeps a successful promotion from stacking a second dialog on the
                       // first.
                       if (upJob_) return upJob_->update(content);
                       const auto panel = make<PanelUpJob>(content);
                       PAlertPanel::showTipsPanel(panel, 940, 565)->setTitle(sheet2_->getBitmap("job/title"));
                       upJob_ = panel;
                     })});
}
