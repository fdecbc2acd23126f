/*
 * Turns the record's "arr" of servers into one html text, replacing the text of the update before.
 */
#include "view/scene/fwqWarScene/rank/TipsElements.h"

#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "ui/tips/TipsElementsTools.h"

namespace fwqWarScene {

std::string TipsElements::listHtml(const Value& servers) {
  std::string html;
  for (const Value& server : servers) {
    // Each name starts on a new line, so the text opens with a break; an empty list gives an empty
    // string.
    html += "<br>" + RTools::plainInColor(server["server_name"].toString(), "#005a8d") + "<br>&nbsp;&nbsp;";
  }
  return html;
}

void TipsElements::update(const TipsRecord& data) {
  clear();
  text_ = addChild(TipsElementsTools::getWhiteTxt(listHtml(data.value()["arr"]), 24, 380));
}

void TipsElements::clear() {
  if (text_) std::exchange(text_, nullptr)->discard();
}

}  // namespace fwqWarScene
