#include "view/ui/arena/ItemTop4.h"

#include "platform/data/Strings.h"

#include "core/rtools/Html.h"
#include "view/ui/arena/ArenaUI.h"
#include "view/ui/playerCard/UserNameTxtMenu.h"

namespace {

constexpr double kWidth = 290, kHeight = 40;

// The name's colour by the player's level.
std::string levelColor(int level) {
  if (level < 20) return "#5db10a";
  if (level < 60) return "#005a8d";
  if (level < 90) return "#9933FF";
  return "#ff6204";
}

}  // namespace

ItemTop4::ItemTop4() : RSprite(true) {
  const auto plate = addChild(ArenaUI::getInstance().getB("new/bg_rank"));
  plate->setSize(kWidth, kHeight);
  text_ = addLabel({8, 8}, "", {.size = 20, .bold = true});
  menu_ = keep(make<UserNameTxtMenu>(text_, 0));
  setVisible(false);
}

void ItemTop4::update(const std::optional<InfoRankSingle>& entry) {
  setVisible(entry.has_value());
  if (!entry) return;
  // The name is the player's own choice: it goes in escaped.
  text_->setHtml(concat("<font color='#E60000'>", entry->rank, "&nbsp;&nbsp;</font><u><a href='event:", entry->uid,
                        "'>", RTools::plainInColor(entry->name, levelColor(entry->level)),
                        "</a></u><font color='#E60000'>&nbsp;&nbsp;", entry->integral, "</font>"));
  menu_->updateUID(entry->uid);
}
