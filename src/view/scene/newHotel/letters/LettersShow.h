// A handwritten letter over a dim cover, written half a second after it opens; its close button hands back.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

namespace newHotel {

class Letters;

class LettersShow : public RSprite {
 public:
  LettersShow(std::string title, std::string signature, std::string body, Action onClose);

  void closeLetter();
  void dispose() override;
  const Ref<Letters>& sheet() const { return sheet_; }

 private:
  Ref<Letters> sheet_;
  Action onClose_;
  UniqueHandle write_;
};

}  // namespace newHotel
