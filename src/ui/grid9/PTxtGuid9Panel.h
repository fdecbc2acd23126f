// A word-wrapped text on a nine-slice background that is as high as the text needs.
#pragma once

#include "ui/base/RSprite.h"

class PTxtGuid9Panel : public RSprite {
 public:
  explicit PTxtGuid9Panel(std::string html, double x = 0, double y = 0, double width = 380,
                          const std::string& key = "img_guid9_3");
};
