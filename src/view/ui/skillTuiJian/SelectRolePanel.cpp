/*
 * Lets the player pick a disciple for up to three skills and sends the choice to the server.
 * open() shows the dialog empty and asks for the disciples; showHeads() builds a head for each one
 * in the answer, and a tap leads through choose(), which turns away too little comprehension and
 * may ask for confirmation, to send(). When the server accepts, the advice is refreshed and the
 * dialog closes. The skill list is fixed at construction and serves both the comprehension check
 * and the request.
 */
#include "view/ui/skillTuiJian/SelectRolePanel.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/skillTuiJian/SelectHead.h"
#include "view/ui/skillTuiJian/SkillTuiJian.h"

namespace {

constexpr Size kDialog{900, 510};
constexpr Point kHintAt{40, 60};
constexpr Point kHeadsAt{60, 130};
constexpr double kHeadPitch = 270;
constexpr uint32_t kApplied = 13016;
constexpr uint32_t kTooLittleWu = 13017;
constexpr uint32_t kAskFirst = 41283;

}  // namespace

// Empty positions are skipped, so they cost nothing, and a list without skills needs 0. The cost
// depends on a skill's quality alone.
int SelectRolePanel::needWu(const std::vector<Ref<SkillTb>>& skills) {
  int need = 0;
  for (const auto& skill : skills) {
    if (skill) need += RTools::getSkillWuxing(skill->colors);
  }
  return need;
}

void SelectRolePanel::open(std::vector<Ref<SkillTb>> skillList, bool isRecommend) {
  if (!SkillTuiJian::exists()) return;
  auto panel = make<SelectRolePanel>(std::move(skillList), isRecommend);
  const auto& sheet = SkillTuiJian::getInstance().bigImages();
  // Created unopened so that the title is in place before the dialog appears. The panel's pictures
  // come from the advice's sheet, hence the check for SkillTuiJian above.
  auto dialog = PAlertPanel::showPanel(panel, kDialog.width, kDialog.height, {.open = false});
  dialog->setTitle(sheet->getBitmap("select/title"));
  dialog->show();
  panel->dialog_ = dialog;
  PHPServer::getInstance().sendData(
      "LianGongService.getFightNpc", {playerId()},
      {.success = panel->guard([panel = panel.get()](const Value& content) { panel->showHeads(content); })});
}

SelectRolePanel::SelectRolePanel(std::vector<Ref<SkillTb>> skillList, bool isRecommend)
    : RSprite(true), skills_(std::move(skillList)), isRecommend_(isRecommend) {
  addPicture(kHintAt, SkillTuiJian::getInstance().bigImages(), "select/img_tips");
}

void SelectRolePanel::showHeads(const Value& content) {
  // Counts from 1 because the number also picks the picture "select/index_1" and so on; the
  // position takes it back off, so the third head stands at x = 60 + 2 * 270 = 600.
  int index = 1;
  for (const Value& disciple : content["info"]) {
    const auto head = addAt<SelectHead>(kHeadsAt + Point((index - 1) * kHeadPitch, 0), index);
    head->update(make<InfoDiziNpc>(disciple));
    head->checkWu(skills_);
    listen(head, Mouse::kClick, [this, head = head.get()] { choose(*head); });
    heads_.push_back(head);
    ++index;
  }
}

void SelectRolePanel::choose(const SelectHead& head) {
  if (!head.wuEnough) return RAlert::floatMsg(Lan::t(kTooLittleWu));
  // Copied out of the head, so the confirmation's callback does not depend on the head still being
  // there when the player answers.
  const int npcID = head.info->npcID;
  const std::string name = head.info->npcName;
  const int colors = head.info->colors;
  if (!isRecommend_) return send(npcID, name, colors);
  RAlert::confirm(Lan::t(kAskFirst), guard([this, npcID, name, colors] { send(npcID, name, colors); }));
}

void SelectRolePanel::send(int npcID, const std::string& name, int colors) {
  Value::List args{playerId(), npcID};
  // The request has three skill arguments whatever the list's length: two skills go out as their
  // two nodes followed by 0.
  for (size_t i = 0; i < 3; ++i) args.push_back(i < skills_.size() && skills_[i] ? skills_[i]->node : 0);
  // Only closing the dialog needs this panel, so only that part goes through guard(). The message
  // works from captured copies, and the refresh checks for SkillTuiJian itself.
  PHPServer::getInstance().sendData("LianGongService.setRecommendSkill", args,
                                    {.success =
                                         [name, colors, done = guard([this] {
                                                          if (const auto dialog = dialog_.lock()) dialog->close();
                                                        })] {
                                           RCircleLoading::close();
                                           RAlert::floatMsg(concat("<font color='", RTools::getHTMLColor(colors), "'>",
                                                                   escapeHtml(name), "</font>", Lan::t(kApplied)));
                                           if (SkillTuiJian::exists()) SkillTuiJian::getInstance().callUpdate();
                                           done();
                                         },
                                     .error = RCircleLoading::close});
  RCircleLoading::show();
}

void SelectRolePanel::dispose() {
  RSprite::dispose();
  heads_.clear();
  skills_.clear();
}
