/*
 * Couples the list with the reading pane. A change of selection fetches the mail's content and
 * fills the pane when the answer comes; a deletion asked for in the pane goes back through the
 * list.
 */
#include "view/ui/mail/EmailReceivePanel.h"

#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "view/ui/mail/EmailDescPanel.h"
#include "view/ui/mail/EmailListPanel.h"

EmailReceivePanel::EmailReceivePanel(const Ref<CBigImages>& sheet, Ref<InfoEmailPanel> mail) : RSprite(true) {
  addPicture({540, 8}, sheet, "title");
  list_ = addAt<EmailListPanel>({16, 12}, sheet, std::move(mail));
  pane_ = addAt<EmailDescPanel>({434, 76}, sheet, [this](int id) { list_->delEmail(id); });
  listen(list_, Events::kChange, [this] { readSelected(); });
  // This comes last because it raises the first change event, which needs both the listener and
  // the pane in place.
  list_->creatList();
}

void EmailReceivePanel::readSelected() {
  const Ref<InfoEmailListSingle> row = list_->getInfo();
  if (!row) return pane_->clear();
  const auto showMail = [this, row](const Value& answer) {
    // The player may have chosen another mail while this one was on its way; its answer is then
    // dropped.
    if (list_->getInfo() == row) pane_->update(InfoEmailContent(answer["result"]), row);
  };
  PHPServer::getInstance().sendData("MsgService.getMsgInfo", {playerId(), row->id, row->isSystem},
                                    {.success = guard(showMail)});
}
