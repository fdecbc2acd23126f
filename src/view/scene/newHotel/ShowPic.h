// A picture notice of the inn over a dim cover: a picture with its caption, closed by a tap once the picture has
// come, which then calls the caller back. It goes, without the call, when `owner`, the screen that shows it, is
// disposed first.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

namespace newHotel {

class ShowPic : public RSprite {
 public:
  ShowPic(Object& owner, int pictureId, const std::string& caption, Action then = {});

  bool ready() const { return ready_; }

 private:
  void closeByTap();

  Action then_;
  bool ready_ = false;
  Handle ending_;  // With the owner.
};

}  // namespace newHotel
