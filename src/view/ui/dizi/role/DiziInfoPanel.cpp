/*
 * Builds two framed sections of caption and value rows once, then show() rewrites the values for
 * whichever disciple is given. The captions are pictures whose width decides where a value starts,
 * except for the alliance bonuses, which are text and borrow the column of the alliance name. The
 * value fields are kept in the order of the caption tables, so filling them depends on matching
 * indexes. A missing disciple still gets each field written, which clears what the previous one
 * left.
 */
#include "view/ui/dizi/role/DiziInfoPanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/skill/XinjinTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "ui/grid9/PGrid9Panel.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/widgets/QualifiedStarLevel.h"

namespace {

constexpr double kMiddle = 199;
constexpr double kLeft = 48;  // Right of the frames' corner marks, which the first and last rows pass.
constexpr double kRight = kMiddle * 2 - kLeft;  // As far in from the frames' right edge.
constexpr double kRightColumn = 214;
constexpr double kRowPitch = 35;
constexpr double kValueGap = 6;  // Between a caption's picture, which a long caption fills, and its value.
constexpr Size kFrameSize{360, 210};
constexpr double kDiscipleTop = 58;
constexpr double kAllianceTop = 328;
constexpr LabelStyle kValueStyle{.color = ColorManager::TXT_COLOR_BLUE, .size = 21};
constexpr int kMindLevelText = 21068;

// Down the left column, then down the right.
constexpr const char* kStatCaptions[] = {"hp", "attack", "defense", "shenfa", "bone", "in_force"};
constexpr std::pair<const char*, int> kAllianceBonuses[] = {{"hp", 31043}, {"attack", 31041}, {"defense", 31042}};

// The first row lies 20 below the frame's top: in the disciple section row 0 is at 78 and row 3 at
// 183.
constexpr double rowY(double top, int row) { return top + 20 + row * kRowPitch; }

}  // namespace

DiziInfoPanel::DiziInfoPanel() : RSprite(true) {
  addImage({}, "assets/images/ui/nowDizi/bg_rt.swf");

  addSection(kDiscipleTop, "title_disciple");
  addPicture({kLeft, rowY(kDiscipleTop, 0)}, diziSheet(), "弟子信息/资质");
  stars_ = addAt<QualifiedStarLevel>({150, rowY(kDiscipleTop, 0) - 7}, 0);
  const auto help = addAt<RSprite>({310, rowY(kDiscipleTop, 0) - 8}, true);
  help->addPicture({}, diziSheet(), "else/img_help");
  listen(help, Mouse::kClick, openDiziHelp);
  for (int i = 0; const char* caption : kStatCaptions) {
    // Indexes 0 to 2 fill rows 1 to 3 on the left, 3 to 5 the same rows on the right. Index 4,
    // "bone", gets row 2 of the right column, at 214, 148.
    stats_.push_back(addRow({i < 3 ? kLeft : kRightColumn, rowY(kDiscipleTop, 1 + i % 3)}, caption));
    ++i;
  }
  mindState_ = addRow({kLeft, rowY(kDiscipleTop, 4)}, "本阶心境");

  addSection(kAllianceTop, "title_alliance");
  // The name has no fixed length, so it is the one value held to a width.
  allianceName_ = addRow({kLeft, rowY(kAllianceTop, 0)}, "alliance_name", kRight);
  allianceLevel_ = addRow({kLeft, rowY(kAllianceTop, 1)}, "alliance_level");
  // Rows 0 and 1 are taken by name and level; the bonuses follow at 418, 453 and 488.
  for (int row = 2; const auto& [key, text] : kAllianceBonuses) {
    const double y = rowY(kAllianceTop, row++);
    // The caption keeps to the column of the captions' pictures above it, clear of its value.
    addLabel({kLeft, y}, Lan::t(text),
             {.color = ColorManager::TXT_COLOR_GRAY, .size = 20, .width = allianceName_->x() - kValueGap - kLeft});
    allianceBonuses_.push_back(addLabel({allianceName_->x(), y}, "", kValueStyle));
  }
}

void DiziInfoPanel::addSection(double y, const std::string& heading) {
  addAt<PGrid9Panel>({kMiddle - kFrameSize.width / 2, y}, kFrameSize.width, kFrameSize.height, "img_scale9_kaqi");
  addPicture({}, diziSheet(), "弟子信息/" + heading)->centerOn({kMiddle, y - 24});
}

Ref<TextField> DiziInfoPanel::addRow(Point at, const std::string& caption, double right) {
  const double x = addPicture(at, diziSheet(), "弟子信息/" + caption)->bounds().right() + kValueGap;
  // A caption ending at 140 puts its value at 146; with `right` at 350 that leaves a width of 204.
  // Without `right` no width is set.
  LabelStyle style = kValueStyle;
  if (right > 0) style.width = right - x;
  return addLabel({x, at.y}, "", style);
}

void DiziInfoPanel::show(Arg<InfoDiziNpc> disciple) {
  revealSideView(*this);
  // Done here, before showStats(), which takes the record as const and reads its mind-state.
  if (disciple) disciple->xinjinUpdate(disciple->xinjing_level, disciple->xinjing_exp);
  showStats(disciple.get());
  showAlliance(disciple.get());
}

void DiziInfoPanel::showStats(Arg<const InfoDiziNpc> disciple) {
  // A record made from an empty Value stands in for a missing disciple, so the code below needs no
  // second path.
  const InfoDiziNpc nobody{Value()};
  const InfoDiziNpc& shown = disciple ? *disciple : nobody;
  stars_->updateStar(static_cast<int>(shown.rate));
  const auto values = shown.attributes();
  // attributes() has to give at least as many values as kStatCaptions, in the same order.
  for (size_t i = 0; i < stats_.size(); ++i) stats_[i]->setText(concat(values[i]));
  const Ref<XinjinTb>& state = shown.xinjinTb;
  mindState_->setHtml(state ? state->name + Lan::t(kMindLevelText, state->xinjing_level) : "");
}

void DiziInfoPanel::showAlliance(Arg<const InfoDiziNpc> disciple) {
  allianceName_->setText(disciple ? UserDataManager::getInstance().allianceName : "");
  allianceLevel_->setText(concat(disciple ? DiziDataManager::getInstance().alliance_level : 0));
  // No disciple gives "+0", a disciple without alliance data a blank, a bonus absent from his data
  // "0", and a bonus of 25 "+25".
  const auto bonusText = [&](const char* key) -> std::string {
    if (!disciple) return "+0";
    if (disciple->alliance_attr.isNull()) return "";
    return disciple->alliance_attr.has(key) ? "+" + disciple->alliance_attr[key].toString() : "0";
  };
  for (size_t i = 0; i < allianceBonuses_.size(); ++i)
    allianceBonuses_[i]->setText(bonusText(kAllianceBonuses[i].first));
}
