#include "view/scene/fwqWarScene/FWQ_War_My_War_Information_Item.h"

#include "core/Lan.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_My_War_Information_Panel.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/ReportRows.h"

namespace {

constexpr int kTurnText = 41205;
constexpr int kNoOpponentText = 41237;
// The opponent's server and name keep short of the replay, a gap before it: names of the longest length ran under it.
constexpr double kTextY = 26, kMarkX = 170, kOpponentX = 250, kReplayX = 540, kReplayGap = 10;

}  // namespace

void FWQ_War_My_War_Information_Item::render() {
  disposeChildren();
  // A row only shows its fight, whose replay is a button of its own; a press on it goes on to the list.
  const bool placeholder = isNull() || !data().isObject();
  setMouseEnabled(false, placeholder ? InputOff::kEmpty : InputOff::kShowOnly);
  if (isNull()) return;
  const Value& fight = data();
  ReportRows::addGround(*this, "bg_4", placeholder);
  if (placeholder) return;
  addLabel({20, kTextY}, Lan::t(kTurnText, fight["pk_num"].toInt()), {.color = 0x530E06, .size = 24, .bold = true});
  if (fight["to_name"].toString().empty()) {
    addLabel({kOpponentX, kTextY}, Lan::t(kNoOpponentText), {.color = 0x530E06, .size = 24});
    return;
  }
  const auto& sheet = FWQwarScene::getInstance()._bigImages;
  const auto mark = addPicture({}, sheet, fight["win"].toInt() == 1 ? "win" : "lose");
  mark->setPosition(kMarkX, std::floor((kSize.height - mark->height()) / 2));
  addLabel({kOpponentX, kTextY}, ReportRows::serverAndName(fight["to_server"], "#b90000", fight["to_name"]),
           {.size = 24, .bold = true, .width = kReplayX - kOpponentX - kReplayGap});
  if (fight["to_server"].toString().empty()) return;
  ReportRows::addReplay(*this, kReplayX, 14, [id = fight["report_id"].toInt()] {
    PAlertObject::manager().clearAlertListByType(FWQ_War_My_War_Information_Panel::kType);
    FWQwarScene::getInstance().sendPk(id, "Audition", Value::object());
  });
}
