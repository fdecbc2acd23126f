/*
 * Redraws a list cell from its fight, after clearing what the last one left. It stops early, with
 * less drawn, for null data, for a placeholder, for a missing opponent and for an opponent without
 * a server.
 */
#include "view/scene/fwqWarScene/FWQ_War_More_War_Information_Item.h"

#include "core/Lan.h"
#include "ui/alert/PAlertManager.h"
#include "ui/alert/PAlertObject.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_More_War_Information_Panel.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/ReportRows.h"

namespace {

constexpr int kNoOpponentText = 41237;
constexpr double kTextY = 24, kMarkX = 300, kRightX = 380, kReplayX = 640;

}  // namespace

void FWQ_War_More_War_Information_Item::render() {
  disposeChildren();
  if (isNull()) return;
  const Value& fight = data();
  const bool placeholder = !fight.isObject();
  ReportRows::addGround(*this, "bg_5", placeholder);
  if (placeholder) return;
  addLabel({20, kTextY}, ReportRows::serverAndName(fight["left_server"], "#009ef8", fight["left_name"]),
           {.size = 22, .bold = true, .width = kMarkX - 30});
  if (fight["right_name"].toString().empty()) {
    addLabel({kRightX, kTextY}, Lan::t(kNoOpponentText), {.color = 0x530E06, .size = 22});
    return;
  }
  // pk_result is matched against the left contestant's uid: with left_uid 7, a result of 7 draws
  // the win mark and 9 the lose mark.
  const bool leftWon = fight["pk_result"].toInt() == fight["left_uid"].toInt();
  const auto mark = addPicture({}, FWQwarScene::getInstance()._bigImages, leftWon ? "win" : "lose");
  mark->setPosition(kMarkX, std::floor((kSize.height - mark->height()) / 2));
  // The width ends the text at 630, 10 px before the replay button.
  addLabel({kRightX, kTextY}, ReportRows::serverAndName(fight["right_server"], "#b90000", fight["right_name"]),
           {.size = 22, .bold = true, .width = kReplayX - kRightX - 10});
  if (fight["right_server"].toString().empty()) return;
  // The id is copied into the handler, which therefore does not depend on the cell still holding
  // this fight once the window is cleared.
  ReportRows::addReplay(*this, kReplayX, 12, [id = fight["pk_report_id"].toInt()] {
    PAlertObject::manager().clearAlertListByType(FWQ_War_More_War_Information_Panel::kType);
    FWQwarScene::getInstance().sendPk(id, "Audition", Value::object());
  });
}
