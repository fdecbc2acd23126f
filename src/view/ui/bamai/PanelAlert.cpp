/*
 * Lets the player pick one of three durations and shows what it costs and reaches. The constructor
 * lays everything out from the first entry of "cd_time" and then calls choose, which also serves
 * each tap on a box. choose keeps the boxes exclusive, stores the pick in BamaiUI's select_id for
 * use outside the panel, and redraws the price and the next level from the kept answer.
 */
#include "view/ui/bamai/PanelAlert.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "platform/data/Strings.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CImageCache.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/bamai/BamaiUI.h"

namespace {

constexpr uint32_t kTextOwned = 32001;
constexpr uint32_t kTextLevel = 32002;
constexpr uint32_t kInk = 0x4A2A12;
constexpr uint32_t kPriceColor = 0xE60000;
// The order has to match the entries of "cd_time", as one index serves both; the suffix 1 or 2
// picks the unticked or ticked picture.
constexpr const char* kOptions[] = {"btn_1hour", "btn_3hour", "btn_6hour"};
constexpr double kOptionPitch = 250;
constexpr double kTop = 40;
constexpr double kOptionsY = kTop + 70;
constexpr Point kStripAt{40, kTop + 200};
constexpr Point kNowAt{70, kTop + 218};
constexpr Point kArrowAt{350, kTop + 214};
constexpr Point kNextAt{450, kTop + 218};
constexpr Point kOwnedAt{40, kTop + 300};
constexpr Point kPriceIconAt{520, kTop + 296};
constexpr Point kPriceAt{562, kTop + 300};
constexpr double kDigitsGap = 8;

}  // namespace

PanelAlert::PanelAlert(const Value& answer) : RSprite(true), answer_(answer) {
  const Ref<CBigImages>& sheet = BamaiUI::GetInstance().bigImages();
  addPicture({40, kTop}, sheet, "tips");
  for (int k = 0; k < 3; ++k) {
    const auto box =
        addAt<RBmpCheckBox>({40 + k * kOptionPitch, kOptionsY}, sheet->getBitmapData(concat(kOptions[k], 1)),
                            sheet->getBitmapData(concat(kOptions[k], 2)));
    box->isOff = false;
    listen(box, RCheckBox::CHANGE_EVENT, [this, k] { choose(k); });
    boxes_.push_back(box);
  }
  addPicture(kStripAt, sheet, "bg_progress");
  addAt<CImageCache>(kArrowAt, "assets/images/img/img_arrow_right.png");
  addLabel(kOwnedAt, Lan::t(kTextOwned, RTools::numToWan(answer["my_social_exp"].toInt())),
           {.color = kInk, .size = 22});
  addAt<CImageCache>(kPriceIconAt, "assets/images/img/icon_social_img.png");

  const Value& first = answer["cd_time"][0];
  price_ = addLabel(kPriceAt, concat(first["need_social_exp"].toInt()), {.color = kPriceColor, .size = 22});
  if (first.has("current")) {
    const auto now =
        addLabel(kNowAt, Lan::t(kTextLevel, first["current"]["level"].toInt()), {.color = kInk, .size = 22});
    // The digits start behind the measured caption, as its width changes with the language and the
    // level: 60 wide puts them at 70 + 60 + 8 = 138.
    addAt<CBmpNumEasy>({kNowAt.x + now->width() + kDigitsGap, kNowAt.y}, first["current"]["percent"].toInt(), 0, true);
  }
  // Without a next level in the first entry these two members stay null, which is why choose tests
  // them.
  if (first.has("next")) {
    nextText_ = addLabel(kNextAt, Lan::t(kTextLevel, first["next"]["level"].toInt()), {.color = kInk, .size = 22});
    nextDigits_ = addAt<CBmpNumEasy>({kNextAt.x + nextText_->width() + kDigitsGap, kNextAt.y},
                                     first["next"]["percent"].toInt(), 0, true);
  }
  // Comes last, since it uses the boxes, the price and the next level built above; it also resets
  // select_id to 0.
  choose(0);
}

void PanelAlert::choose(int option) {
  // Each box is set anew, so a tap on the ticked box leaves it ticked and there is always exactly
  // one choice.
  for (int k = 0; k < std::ssize(boxes_); ++k) boxes_[k]->setSelected(k == option);
  // Stored before the check below, so the pick counts even when its entry has no "next".
  BamaiUI::GetInstance().select_id = option;
  const Value& chosen = answer_["cd_time"][option];
  if (!chosen.has("next")) return;
  price_->setText(concat(chosen["need_social_exp"].toInt()));
  if (nextText_) nextText_->setText(Lan::t(kTextLevel, chosen["next"]["level"].toInt()));
  if (nextDigits_) nextDigits_->update(chosen["next"]["percent"].toInt());
}
