/*
 * Draws one fight as a row that can be filled again and again. initPanel() makes the parts once
 * and hands the first fight to addData(), which the ticker calls again whenever the row takes
 * another fight. Everything that differs between fights, including the place of the right text, is
 * therefore set anew each time.
 */
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Message_Item.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"

namespace {

constexpr int kNoOpponentText = 41237;
constexpr char kServerColor[] = "#005a8d";
constexpr double kTextX = 20, kTextY = 16, kGap = 10;
constexpr double kSideWidth = 280;  // Longer names are set smaller.
constexpr double kMarkX = 310, kRightX = 384;

// The side is the start of the field names: "left" reads left_server, left_name and left_level.
std::string contestant(const Value& fight, const char* side) {
  const std::string prefix = side;
  return RTools::plainInColor(fight[prefix + "_server"].toString(), kServerColor) +
         RTools::plainInColor(fight[prefix + "_name"].toString(),
                              RTools::getLevelColor(fight[prefix + "_level"].toInt()));
}

}  // namespace

void FWQ_War_Match_Audition_Message_Item::initPanel(Ref<CBigImages> sheet, const Value& fight) {
  sheet_ = std::move(sheet);
  setMouseEvent(true);
  add<PGrid9BasicPanel>(kSize.width, kSize.height, Padding(30), "assets/images/img/img_guid_btn_1.png",
                        "img_guid_btn_1");
  // Lies over the normal background and is shown while the row is held down.
  pressed_ = add<PGrid9BasicPanel>(kSize.width, kSize.height, Padding(30), "assets/images/img/img_guid_btn_2.png",
                                   "img_guid_btn_2");
  pressed_->setVisible(false);
  // Presses are meant for the row itself, so its backgrounds do not take them. The loop covers
  // just the children made so far; addData() does the same for the mark.
  for (const auto& child : children()) child->setMouseEnabled(false);
  left_ = addLabel({kTextX, kTextY}, {}, {.size = 24, .bold = true, .width = kSideWidth});
  right_ = addLabel({kRightX, kTextY}, {}, {.size = 24, .bold = true, .width = kSideWidth - 30});
  // A first picture, so that addData() has one to hide or discard.
  mark_ = addPicture({}, sheet_, "lose");
  bindCardPress(
      *this, [this](bool down) { pressed_->setVisible(down); },
      [this] {
        // Reads fight_ at the moment of the tap, so a refilled row replays the fight it shows now.
        if (fight_.isObject() && offersReplay(fight_)) {
          FWQwarScene::getInstance().sendPk(fight_["pk_report_id"].toInt(), "Audition", Value::object());
        }
      });
  addData(fight);
}

void FWQ_War_Match_Audition_Message_Item::addData(const Value& fight) {
  fight_ = fight;
  // An empty value is stored but leaves the texts alone.
  if (!left_ || !fight.isObject()) return;
  left_->setHtml(contestant(fight, "left"));
  // With no opponent there is no result either: the mark is hidden and the notice moves left to
  // 310 + 10 = 320.
  if (fight["right_name"].toString().empty()) {
    mark_->setVisible(false);
    right_->setHtml(RTools::textAddColor(Lan::t(kNoOpponentText), "#530e06"));
    right_->setX(kMarkX + kGap);
    return;
  }
  // pk_result holds the winner's uid, so the left side won when it equals left_uid.
  const bool leftWon = fight["pk_result"].toInt() == fight["left_uid"].toInt();
  // A new picture is made each time, which also brings the mark back after a fight without an
  // opponent.
  mark_->discard();
  mark_ = addPicture({}, sheet_, leftWon ? "win" : "lose");
  mark_->setMouseEnabled(false);
  mark_->setPosition(kMarkX, std::floor((kSize.height - mark_->height()) / 2));
  right_->setHtml(contestant(fight, "right"));
  // Undoes the shift made for a fight without an opponent.
  right_->setX(kRightX);
}
