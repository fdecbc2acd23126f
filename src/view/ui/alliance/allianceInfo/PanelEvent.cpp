/*
 * Shows the alliance's log in pages of eight lines. BindData turns each row of the answer into an
 * EventLine, which an ItemEvent cell draws as text with links. Tapping a link passes it through
 * playerOfLink and opens that player's card.
 */
#include "view/ui/alliance/allianceInfo/PanelEvent.h"

#include "model/rtools/Markup.h"
#include "platform/data/Strings.h"
#include "ui/list/RPageMovePanel.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace {

constexpr Size kRow{740, 52};

struct EventLine {
  explicit EventLine(const Value& row) : event(row["event"].toString()), time(row["time"].toString()) {}
  bool operator==(const EventLine& other) const { return event == other.event && time == other.time; }

  std::string event;
  std::string time;
};

}  // namespace

// One line of the log.
class ItemEvent : public BasicPageRender<EventLine> {
 protected:
  void render() override {
    disposeChildren();
    const auto line = addLabel({10, 12}, RTools::changeToHtmlTxt(data().event, "#B90000"),
                               {.color = 0x530E06, .size = 22, .width = 540, .links = true});
    listen(line, TextField::kLink, [](const std::string& link) {
      // An id of 0 or less opens nothing.
      if (const int uid = PanelEvent::playerOfLink(link); uid > 0) ShowPlayerMsg::open(uid);
    });
    addLabel({kRow.width - 10, 12}, escapeHtml(data().time),
             {.color = 0x00538D, .size = 20, .align = TextAlign::Right});
  }
};

int PanelEvent::playerOfLink(const std::string& link) {
  // The last bar counts, so a|b|17 gives 17 even though the part before the id holds a bar itself.
  // A link without one is read whole.
  const auto bar = link.rfind('|');
  return Value(bar == std::string::npos ? link : link.substr(bar + 1)).toInt();
}

PanelEvent::PanelEvent(Ref<CBigImages>) : RSprite(true) {
  addImage({10, 0}, "assets/images/ui/allianceInfo/bg_white");
  addImage({20, 10}, "assets/images/ui/allianceInfo/list1/title_event");
  list_ = addAt<RPageMovePanel<ItemEvent>>({14, 60}, PageLayout{1, 8, kRow, {kRow.width, 8 * kRow.height}});
  list_->openPageText(true, -4);
}

void PanelEvent::BindData(const Value& content) {
  // Anything but a list leaves the shown lines as they are.
  if (!content.isList()) return;
  list_->setData({content.begin(), content.end()});
}
