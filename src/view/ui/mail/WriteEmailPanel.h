// The composer: an overlay for a letter to one player, or for a mail to the whole alliance that costs gold. A letter
// that is closed unsent comes back the next time. One composer is open at a time; asking for another does nothing.
#pragma once

#include <optional>
#include <string>

#include "ui/base/RSprite.h"

class InfoEmailManager;
class WritePanel;

class WriteEmailPanel : public RSprite {
 public:
  // With a name, an empty letter to that player replaces the unsent one. With a price it is a mail to the alliance,
  // and the name is only shown.
  static void open(const std::string& name = {}, std::optional<int> groupMailGold = {});

  // Use `open`.
  WriteEmailPanel(const std::string& name, std::optional<int> groupMailGold);

 private:
  void build(const std::string& name);
  void checkAndSend();
  void send();
  void close();

  std::optional<int> groupMailGold_;
  Ref<CBigImages> sheet_;
  Ref<InfoEmailManager> file_;
  Ref<WritePanel> fields_;
};
