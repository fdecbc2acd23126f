// The queue of all dialogs: of each type, the first is shown and the others wait.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"

class PAlertObject;

class PAlertManager {
 public:
  // Any other text is a type too.
  static constexpr char TYPE_DEFAULT[] = "key_default";
  static constexpr char TYPE_UI[] = "key_ui";
  static constexpr char TYPE_TIPS[] = "key_tips";

  // These close shown and waiting dialogs alike, but none that was opened outside the queue.
  void clearAlert(Arg<PAlertObject> dialog);
  void clearAlertListByType(const std::string& type);
  void clearAll();

 private:
  friend class PAlertObject;

  void regist(Ref<PAlertObject> dialog);
  // The dialog has gone: brings on the next of its type.
  void release(const PAlertObject& dialog);
  Ref<PAlertObject> firstOf(const std::string& type) const;

  std::vector<Ref<PAlertObject>> queue_;
};
