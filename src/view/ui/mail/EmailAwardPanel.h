// The attachments of a mail, five to a page.
#pragma once

#include "ui/base/RSprite.h"

struct DropList;

class EmailAwardPanel : public RSprite {
 public:
  EmailAwardPanel(const Ref<CBigImages>& sheet, const DropList& drops);
};
