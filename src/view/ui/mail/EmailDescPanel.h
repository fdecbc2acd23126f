// The reading pane: one mail with its attachments, and the buttons to answer, delete and receive.
#pragma once

#include <functional>

#include "model/mail/InfoEmailContent.h"
#include "model/mail/InfoEmailListSingle.h"
#include "ui/base/RSprite.h"

class EmailDescPanel : public RSprite {
 public:
  EmailDescPanel(Ref<CBigImages> sheet, std::function<void(int id)> onDelete);

  void update(InfoEmailContent content, Ref<InfoEmailListSingle> row);
  void clear();

 private:
  void showLetter();
  void showMailFromGame();
  void addHead(const std::string& titleHtml, const std::string& senderHtml);
  void addBody(const std::string& markup, double height);
  void addDeleteButton(Point at);
  void receive();

  Ref<CBigImages> sheet_;
  std::function<void(int id)> onDelete_;
  InfoEmailContent content_;
  Ref<InfoEmailListSingle> row_;
  Ref<RSprite> page_;  // Built anew for each mail.
};
