/*
 * Keeps the tabs, the grid and one selected cell in step. A change of tab or a deletion ends in
 * showTab, which refills the grid from the mail model and selects the first filled cell; select
 * then raises the change event, after which the owner asks getInfo for the row. Deletions go to
 * the model first and then to the server.
 */
#include "view/ui/mail/EmailListPanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/mail/InfoEmailManager.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/mail/WriteEmailPanel.h"

namespace {

constexpr char kSystemTab[] = "system";
constexpr char kUserTab[] = "user";
constexpr int kRowsPerPage = 5;
constexpr uint32_t kTextDeletePage = 31096;
constexpr uint32_t kTextDeleted = 31097;

}  // namespace

EmailListPanel::EmailListPanel(const Ref<CBigImages>& sheet, Ref<InfoEmailPanel> mail)
    : RSprite(true), mail_(std::move(mail)), file_(make<InfoEmailManager>()) {
  addPicture({0, 64}, sheet, "bg_left");
  tabs_ = add<RTabListPanel>([this](const std::string& type) { showTab(type); });
  tabs_->addSheetTab(sheet, "tab_sys_", kSystemTab, 0, 6);
  tabs_->addSheetTab(sheet, "tab_user_", kUserTab, 106, 6);
  addAt<PBmpButton>({218, 10}, sheet, "btn_write_", [] { WriteEmailPanel::open(); });
  deletePage_ = addAt<PBmpButton>({310, 10}, sheet, "btn_delPage_", [this] {
    RAlert::confirm(Lan::t(kTextDeletePage), guard([this] { deletePage(); }));
  });

  grid_ = addAt<RPageMovePanel<EmailListBar>>({12, 78}, PageLayout{1, kRowsPerPage, {390, 101}, {386, 485}},
                                              [sheet, file = file_] { return make<EmailListBar>(sheet, file); });
  grid_->openPageText(true, -8);
  grid_->onTap = [this](EmailListBar& cell) {
    // Selecting the same cell again would raise another change event and fetch the mail a second
    // time.
    if (selected_ != &cell) select(&cell);
  };
}

void EmailListPanel::creatList() { showTab(mail_->hasNewSys(*file_) ? kSystemTab : kUserTab); }

void EmailListPanel::delEmail(int id) {
  mail_->delUserId(id);
  requestDeletion({id});
}

void EmailListPanel::showTab(const std::string& type) {
  const bool isUser = type == kUserTab;
  tabs_->selectTabType(isUser ? kUserTab : kSystemTab);
  deletePage_->setVisible(isUser);
  // Dropped before the grid gets its new rows, so that select below does not switch off a cell of
  // the old list.
  selected_ = nullptr;
  grid_->setData(isUser ? mail_->userList : mail_->sysList);
  // An empty list finds no cell; select then still raises the event, with no row behind it.
  select(grid_->findBox([](const EmailListBar& cell) { return !cell.isNull(); }));
}

void EmailListPanel::select(const Ref<EmailListBar>& cell) {
  if (selected_) selected_->setSelect(false);
  selected_ = cell;
  if (cell) cell->setSelect(true);
  emit(Events::kChange);
}

void EmailListPanel::deletePage() {
  std::vector<int> ids;
  // Pages count from 1: page 3 starts at row (3 - 1) * 5 = 10.
  for (const auto& row : mail_->delUserList((grid_->page() - 1) * kRowsPerPage, kRowsPerPage)) ids.push_back(row->id);
  requestDeletion(ids);
}

void EmailListPanel::requestDeletion(const std::vector<int>& ids) {
  PHPServer::getInstance().sendData("MsgService.delMsg", {playerId(), join(ids, ",")},
                                    {.success = [] { RAlert::floatMsg(Lan::t(kTextDeleted)); }});
  // The list is redrawn at once, on the same tab, without waiting for the server's answer.
  showTab(tabs_->type());
}
