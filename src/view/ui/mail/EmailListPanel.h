// The left half of the mail box: two tabs, the paged list, and the buttons to write and to delete a page. It raises
// Events::kChange when the selection changes, also to none.
#pragma once

#include <string>

#include "model/mail/InfoEmailPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "view/ui/mail/EmailListBar.h"

class RTabListPanel;

class EmailListPanel : public RSprite {
 public:
  EmailListPanel(const Ref<CBigImages>& sheet, Ref<InfoEmailPanel> mail);

  // Shows the first tab: the announcements if one is new.
  void creatList();
  void delEmail(int id);
  // The selected row, or none.
  Ref<InfoEmailListSingle> getInfo() const { return selected_ ? selected_->data() : nullptr; }

 private:
  void showTab(const std::string& type);
  void select(const Ref<EmailListBar>& cell);
  void deletePage();
  void requestDeletion(const std::vector<int>& ids);

  Ref<InfoEmailPanel> mail_;
  Ref<InfoEmailManager> file_;
  Ref<RTabListPanel> tabs_;
  Ref<RPageMovePanel<EmailListBar>> grid_;
  Ref<DisplayObject> deletePage_;
  Ref<EmailListBar> selected_;
};
