/*
 * Shows one server record as picture, colour and text. setData can be called again with another
 * record, and each named record sets all of these afresh.
 */
#include "view/login/publisher/BtnServerSingle.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "platform/text/TextField.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr char kPlain[] = "serverList/bg_list_";
constexpr char kRecommended[] = "serverList/bg_hot_list_";
constexpr uint32_t kTextChooseServer = 1183;
constexpr uint32_t kTextLastUsed = 1184;
constexpr uint32_t kTextLastUsedOnRecommended = 1185;
constexpr uint32_t kGold = 0xDBA250;
constexpr uint32_t kLight = ColorManager::TXT_COLOR_WHITE;

}  // namespace

BtnServerSingle::BtnServerSingle(Ref<CBigImages> sheet, Action onClick)
    : PBmpButton(sheet, kPlain, std::move(onClick)), sheet_(sheet) {
  moveClickNum = Tap::kTravel;
  label_ = addLabel({0, 19}, "", {.color = kGold, .width = 545, .align = TextAlign::Center});
}

void BtnServerSingle::setData(const ServerItemData& server) {
  // Only the text changes here; picture, colour and enabled state stay as they were.
  if (server.name.empty()) return label_->setHtml(Lan::t(kTextChooseServer));

  updateBigImages(sheet_, server.isRecommend ? kRecommended : kPlain);
  // A stopped server stays visible but cannot be chosen.
  setEnabled(!server.isStop);
  std::string text = server.name;
  // A name S1 with type A reads S1（A）, in full-width brackets.
  if (!server.type.empty()) text += "（" + server.type + "）";
  if (server.nearLogin)
    text += server.isRecommend ? Lan::t(kTextLastUsedOnRecommended)
                               : Lan::t(kTextLastUsed, ColorManager::HTML_COLOR_ORANGE);
  // Light text marks both recommended and stopped servers, so a stopped one differs from plain
  // servers even without the other picture.
  label_->setColor(server.isRecommend || server.isStop ? kLight : kGold);
  label_->setHtml(text);
}
