/*
 * Draws one card of the strip from a single Value, which is either a fight or the marker that
 * closes a round. showData tells them apart by the field `winBoo` alone, then hands over to
 * showFight or showOutcome. The pictures come from the sheet of the tournament's hub, so that must
 * hold it before a card is filled.
 */
#include "view/scene/fwqWarScene/FWQ_WAR_My_Match_Information_Item.h"

#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"

namespace {

constexpr double kHeadScale = 0.7;
constexpr double kHeadWidth = 104;  // The quality frame of a head.
constexpr double kTextsY = 150;

// By round 1 to 6: went on, with the field reached, and eliminated.
constexpr FWQ_WAR_My_Match_Information_Item::Outcome kWentOn[] = {
    {"myMatchInformation_1", "32"}, {"myMatchInformation_1", "16"}, {"myMatchInformation_1", "8"},
    {"myMatchInformation_1", "4"},  {"myMatchInformation_2", ""},   {"myMatchInformation_4", ""}};
constexpr const char* kOut[] = {"myMatchInformation_6", "myMatchInformation_5", "myMatchInformation_5",
                                "myMatchInformation_5", "myMatchInformation_5", "myMatchInformation_3"};

const Ref<CBigImages>& sheet() { return FWQwarScene::getInstance()._bigImages; }

}  // namespace

// Round 2 gives the field "16" when won, and only a picture when lost. A round outside 1 to 6
// gives a null picture, which showOutcome takes as nothing to draw.
FWQ_WAR_My_Match_Information_Item::Outcome FWQ_WAR_My_Match_Information_Item::outcomeOf(int round, bool wentOn) {
  if (round < 1 || round > 6) return {nullptr, ""};
  return wentOn ? kWentOn[round - 1] : Outcome{kOut[round - 1], ""};
}

void FWQ_WAR_My_Match_Information_Item::showData() {
  // The old content goes first, so a box given null data ends up empty.
  disposeChildren();
  if (isNull()) return;
  data().has("winBoo") ? showOutcome(data()) : showFight(data());
}

void FWQ_WAR_My_Match_Information_Item::showFight(const Value& fight) {
  addPicture({}, sheet(), "bg_6");
  const auto head = add<NpcColorHead>();
  head->setScale(kHeadScale);
  head->updateIconID(fight["to_icon"].toString());
  head->updateColor(RTools::getLevelGrade(fight["to_level"].toInt()));
  // The width comes from the constant, not from the head: (115 - 72.8) / 2 rounds down to 21.
  head->setPosition(std::floor((kSize.width - kHeadWidth * kHeadScale) / 2), 20);
  const auto mark = addPicture({}, sheet(), fight["win"].toInt() == 1 ? "win" : "lose");
  mark->setPosition(std::floor((kSize.width - mark->width()) / 2), 98);
  // Server and name read downwards along the card.
  const struct {
    const char* field;
    uint32_t color;
    double x;
  } texts[] = {{"to_server", 0x009EF8, 78}, {"to_name", 0xFF9B19, 40}};  // The middle of each column.
  for (const auto& text : texts) {
    // The width is set before the turn and so limits the length down the card: 399 - 150 - 10 =
    // 239. Names are escaped because the label would read markup in them.
    const auto label = addLabel({}, escapeHtml(fight[text.field].toString()),
                                {.color = text.color, .size = 24, .bold = true, .width = kSize.height - kTextsY - 10});
    label->setRotation(90);
    // Turned, it reaches to the left of its place: set its middle on the column.
    const Rect turned = label->bounds();
    // Works from the measured bounds. If the turned label spans x -30 to 0, its middle is at -15;
    // for column 78 it moves by 93 and spans 63 to 93. Its top lands on kTextsY in the same way.
    label->setPosition(label->x() + text.x - (turned.x + turned.width / 2), label->y() + kTextsY - turned.y);
  }
}

void FWQ_WAR_My_Match_Information_Item::showOutcome(const Value& marker) {
  const Outcome outcome = outcomeOf(marker["now_round"].toInt(), marker["winBoo"].toBool());
  if (!outcome.picture) return;
  addPicture({}, sheet(), outcome.picture);
  // Rounds 5 and 6, and lost rounds, have no field size and show the picture alone.
  if (*outcome.field) {
    addLabel({0, 170}, outcome.field,
             {.color = 0xFFEA00, .size = 50, .bold = true, .width = kSize.width, .align = TextAlign::Center});
  }
}
