// The Facebook sharing that an edition may install in ConfigManager::facebook.
#pragma once

#include <string>

#include "platform/base/Job.h"

struct FacebookPost {
  std::string name;
  std::string caption;
  std::string description;
  std::string link;
  std::string picture;
};

class IFacebook {
 public:
  virtual ~IFacebook() = default;

  // Logs the player in first where that is needed. A failure shows nothing and calls nothing.
  virtual void share(const FacebookPost& post) = 0;
  // The one handler of a successful share.
  virtual void addShareEvent(Action handler) = 0;
  virtual void removeShareEvent() = 0;
};
