/*
 * Fills one row of a pair's report, either with both results around a replay button or with a
 * single line of text. The background goes in first, because its height centres the rest.
 */
#include "view/scene/fwqWarScene/FWQ_War_Finals_List_Item.h"

#include "core/Lan.h"
#include "ui/button/RButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/ReportRows.h"

namespace {

constexpr int kNotFoughtText = 41192;

}  // namespace

void FWQ_War_Finals_List_Item::initPanel(const Ref<CBigImages>& sheet, const Value& fight) {
  const auto ground = addPicture({}, sheet, "warNewBg");
  const double height = ground->height();
  // Anything but an object, null included, ends here with the text and no replay.
  if (!fight.isObject()) {
    addLabel({0, std::floor(height / 2) - 14}, Lan::t(kNotFoughtText),
             {.color = 0xC0AE78, .size = 24, .bold = true, .width = kWidth, .align = TextAlign::Center});
    return;
  }
  // One field decides both marks: 1 or more is a win for the left, anything lower a win for the
  // right.
  const bool leftWon = fight["win"].toInt() >= 1;
  const auto leftMark = addPicture({}, sheet, leftWon ? "win_txt" : "lose_txt");
  leftMark->setPosition(16, std::floor((height - leftMark->height()) / 2));
  const auto rightMark = addPicture({}, sheet, leftWon ? "lose_txt" : "win_txt");
  rightMark->setPosition(kWidth - 16 - rightMark->width(), leftMark->y());
  const auto well = addPicture({}, sheet, "warNewBtn_bg");
  well->setPosition(std::floor((kWidth - well->width()) / 2), std::floor((height - well->height()) / 2));
  // The fight's id is fixed when the row is built, but the round is read from the hub at the tap.
  const auto replay = ReportRows::addReplay(*this, 0, 0, [id = fight["id"].toInt()] {
    FWQwarScene& hub = FWQwarScene::getInstance();
    hub.sendPk(id, "Finals", Value::object({{"round", hub.roundIndex}}));
  });
  replay->setPosition(std::floor((kWidth - 90) / 2), std::floor((height - 48) / 2));
}
