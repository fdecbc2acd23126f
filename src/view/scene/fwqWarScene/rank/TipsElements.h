// The body of the tip of a server-ranking row: the servers ranked together, one under another.
#pragma once

#include "ui/tips/TipsElements.h"

namespace fwqWarScene {

class TipsElements : public ::TipsElements {
 public:
  // The html of the list of servers.
  static std::string listHtml(const Value& servers);

  void update(const TipsRecord& data) override;
  void clear() override;

 private:
  Ref<TextField> text_;
};

}  // namespace fwqWarScene
