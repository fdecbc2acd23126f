/*
 * Draws one pair from top to bottom: the two contestants with their plates, then the paper with
 * the fights. setData clears the box and rebuilds it whole, so nothing carries over from the pair
 * before. winner is worked out once and decides both the lit half behind the contestants and the
 * promotion mark on the paper. addSide serves both contestants by putting "left" or "right" in
 * front of the field names.
 */
#include "view/scene/fwqWarScene/FWQ_War_Finals_Item.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/scroll/CardPress.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_Finals_List_Panel.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"

namespace {

constexpr int kStakeText = 41214;
constexpr double kHeadScale = 0.7;
constexpr double kHeadWidth = 104;  // The quality frame of a head.
constexpr double kHeadY = 20, kPlateY = 100, kRightHalfInset = 267;
constexpr double kPaperY = 196;
constexpr Size kPaper{320, 240};
constexpr Size kScroller{315, 235};
constexpr double kSideWidth = 180;
constexpr double kPlateText = 135;  // The width of the name and the server on the plate.
// A name that one line could hold only below this size takes two lines of it.
constexpr double kSmallestName = 15;

const Ref<CBigImages>& sheet() { return FWQwarScene::getInstance()._bigImages; }

}  // namespace

int FWQ_War_Finals_Item::winner(const Value& pair) {
  // With a result of 57, a left_uid of 57 gives 1 and any other gives 2. The right uid is not
  // compared.
  const int result = pair["pk_result"].toInt();
  if (result <= 0) return 0;
  return result == pair["left_uid"].toInt() ? 1 : 2;
}

void FWQ_War_Finals_Item::setData(const Value& pair) {
  pair_ = pair;
  disposeChildren();
  setMouseEvent(true);
  // The order of adding is the order of stacking: the ground, the winner's half, then the
  // contestants and "vs" over them.
  addPicture({}, sheet(), "bg_2");
  const int won = winner(pair);
  if (won == 1) addPicture({}, sheet(), "left_bg");
  // The right half starts at x 360 - 267 = 93, so the two halves may overlap in the middle.
  if (won == 2) addPicture({kSize.width - kRightHalfInset, 0}, sheet(), "right_bg");
  addSide(pair, true);
  addSide(pair, false);
  const auto vs = addPicture({}, sheet(), "vs");
  vs->setPosition(std::floor((kSize.width - vs->width()) / 2), kHeadY + 30);
  addFights(pair, won);
}

void FWQ_War_Finals_Item::addSide(const Value& pair, bool left) {
  const std::string side = left ? "left" : "right";
  // The middle of each side: 90 on the left, 270 on the right.
  const double centre = left ? kSideWidth / 2 : kSize.width - kSideWidth / 2;
  const int grade = RTools::getLevelGrade(pair[side + "_level"].toInt());
  const auto head = add<NpcColorHead>(true);
  head->setScale(kHeadScale);
  // Only the right side can be an empty place. It is known by its missing icon, not by its uid.
  const bool empty = !left && pair["right_icon"].toString().empty();
  if (!empty) head->updateIconID(pair[side + "_icon"].toString());
  head->updateColor(grade);
  // Half of the scaled head is 36.4, rounded down to 36, so the left head starts at x 54.
  head->setPosition(centre - std::floor(kHeadWidth * kHeadScale / 2), kHeadY);
  if (empty) {
    // Added after the head, so it covers the one without an icon.
    const auto none = addPicture({}, sheet(), "nullHead");
    none->setScale(kHeadScale);
    none->setPosition(head->position());
  }
  // A uid of 0, or none, has no card to open.
  const Value uid = pair[side + "_uid"];
  if (uid.toInt() != 0) {
    // The handler holds the uid itself and not the pair, so it does not depend on `pair` outliving
    // this call. The horizontal axis is the one on which the strip is dragged.
    bindCardPress(
        *head, nullptr, [id = uid.toInt()] { FWQwarScene::getInstance().openCheckPlayer(id); }, Axis::horizontal());
  }
  const auto plate = addPicture({}, sheet(), "blackBg");
  plate->setPosition(centre - std::floor(plate->width() / 2), kPlateY);
  const auto name = addLabel({centre - kPlateText / 2, kPlateY + 2}, escapeHtml(pair[side + "_name"].toString()),
                             {.color = RTools::getTipsTFColor(grade),
                              .size = 24,
                              .bold = true,
                              .width = kPlateText,
                              .align = TextAlign::Center,
                              .twoLinesBelow = kSmallestName});
  const auto server =
      addLabel({centre - kPlateText / 2, kPlateY + 34}, escapeHtml(pair[side + "_server"].toString()),
               {.color = 0x0096FF, .size = 20, .bold = true, .width = kPlateText, .align = TextAlign::Center});
  // A name on two lines pushes the server down: the two stand together in the middle of the plate.
  if (name->numLines() > 1) {
    // Both heights are measured from the laid-out texts. On a plate 70 high, a name of 40 and a
    // server line of 24 leave 6, so the name starts 3 px down.
    const double top = kPlateY + std::floor((plate->height() - name->textHeight() - server->textHeight()) / 2);
    name->setY(top);
    server->setY(top + name->textHeight());
  }
  const double stake = pair[side + "_guess_silver"].toNumber();
  // No line at all is shown for a stake of 0.
  if (stake != 0) {
    addLabel({centre - 85, kPlateY + 72}, Lan::t(kStakeText, RTools::numToWan(stake)),
             {.color = 0x530E06, .size = 20, .bold = true, .width = 170, .align = TextAlign::Center});
  }
}

void FWQ_War_Finals_Item::addFights(const Value& pair, int won) {
  // The paper starts at x 20, which leaves the same margin on both sides.
  const double left = std::floor((kSize.width - kPaper.width) / 2);
  const auto paper = addAt<PGrid9BasicPanel>({left, kPaperY}, kPaper.width, kPaper.height, Padding(15),
                                             "assets/images/img/img_guid_paper.png", "img_guid_paper");
  paper->setMouseEvent(false);
  if (pair.has("all_report")) {
    const auto list = make<FWQ_War_Finals_List_Panel>();
    // The sheet must be set before the fights, since each row is built with it as the fights are
    // read.
    list->initPanel(sheet());
    list->data(pair["all_report"]);
    add<RVScrollBar>(left + 3, kPaperY + 3, kScroller.width, kScroller.height, list);
    const bool none = !pair["all_report"].isContainer() || pair["all_report"].size() == 0;
    // An empty report gets the empty picture only when there is no opponent either. With an
    // opponent the paper stays blank; without the field `all_report` the picture shows in both
    // cases.
    if (none && pair["right_icon"].toString().empty()) addPicture({left, kPaperY}, sheet(), "nullBg");
  } else {
    addPicture({left, kPaperY}, sheet(), "nullBg");
  }
  if (won == 0) return;
  const auto promotion = addPicture({}, sheet(), "promotion");
  // The winner's half of the paper: x 20 to 180 for the left, 180 to 340 for the right. A mark 100
  // wide stands 30 px into its half.
  const double half = won == 1 ? left : left + kPaper.width / 2;
  promotion->setPosition(half + std::floor((kPaper.width / 2 - promotion->width()) / 2),
                         kPaperY + kPaper.height - promotion->height() - 8);
}
