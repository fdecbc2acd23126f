// One cell of the mail list: sender, title and whether the mail has been read.
#pragma once

#include "model/mail/InfoEmailListSingle.h"
#include "ui/list/BasicPageRender.h"

class InfoEmailManager;

class EmailListBar : public BasicPageRender<Ref<InfoEmailListSingle>> {
 public:
  EmailListBar(Ref<CBigImages> sheet, Ref<InfoEmailManager> file) : sheet_(std::move(sheet)), file_(std::move(file)) {}

  // Selecting also marks the mail as read.
  void setSelect(bool selected);

 private:
  void render() override;
  void showState();

  Ref<CBigImages> sheet_;
  Ref<InfoEmailManager> file_;
  Ref<Bitmap> highlight_;
  Ref<Bitmap> icon_;
  bool selected_ = false;
};
