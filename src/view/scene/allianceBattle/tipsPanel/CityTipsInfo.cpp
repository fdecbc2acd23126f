/*
 * Builds the name plate, four labelled rows and their values, and fills them from a city record in
 * update. update also remembers the city's id, by which the listener set in the constructor knows
 * that an EVENT_UPDATE_CITY concerns the city on show and redraws it. The strongest and weakest
 * lines come from the manager's member list.
 */
#include "view/scene/allianceBattle/tipsPanel/CityTipsInfo.h"

#include "core/Lan.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr uint32_t kTextNobody = 34054, kTextMember = 34055, kTextMembers = 34057, kTextBonus = 34058,
                   kTextStrongest = 34059, kTextWeakest = 34060;
constexpr double kNameCentre = 155, kFirstRow = 58, kRowGap = 30, kLabelX = 16, kValueX = 112;
constexpr uint32_t kGreenLabel = 0x00C800, kYellowLabel = 0xFF9878;
const LabelStyle kValue{.color = 0xFFFFFF, .size = 19, .width = CityTipsInfo::kWidth - kValueX - 6};

}  // namespace

std::string CityTipsInfo::memberLine(const std::string& color, const std::string& name, int power) {
  // The name is escaped because the line is set as HTML, where markup characters in a player's
  // name would be read as tags.
  return Lan::t(kTextMember, color, RTools::escapePlayerName(name), power);
}

CityTipsInfo::CityTipsInfo(Style style, InfoABManager& manager, Ref<CBigImages> sheet) : manager_(manager) {
  const auto plate = addPicture({}, sheet, style == kGreen ? "tips/绿色地名BG" : "tips/黄色地名BG");
  // The plate is centred on x = 155, like the name, whose label runs from 0 to 310.
  plate->setX(kNameCentre - plate->width() / 2);
  name_ = addLabel({0, 8}, {},
                   {.color = 0xFFF3D6,
                    .size = 24,
                    .width = 2 * kNameCentre,
                    .align = TextAlign::Center,
                    .outline = GlowFilter{0x301A08}});
  const LabelStyle label{.color = style == kGreen ? kGreenLabel : kYellowLabel, .size = 19};
  const uint32_t labels[] = {kTextMembers, kTextBonus, kTextStrongest, kTextWeakest};
  for (int i = 0; i < 4; ++i) addLabel({kLabelX, kFirstRow + kRowGap * i}, Lan::t(labels[i]), label);
  members_ = addLabel({kValueX, kFirstRow}, {}, kValue);
  bonus_ = addAt<CBmpNumEasy>({kValueX, kFirstRow + kRowGap + 2}, 0, 0, true, true);
  strongest_ = addLabel({kValueX, kFirstRow + 2 * kRowGap}, {}, kValue);
  weakest_ = addLabel({kValueX, kFirstRow + 3 * kRowGap}, {}, kValue);
  listen(manager_, InfoABManager::EVENT_UPDATE_CITY, [this] {
    // Until the first update cityId_ is 0 and no push is followed.
    if (cityId_ == 0 || manager_.idCityUpdate != cityId_ || !manager_.infoPanel) return;
    if (const InfoABCity* city = manager_.infoPanel->city(cityId_)) update(*city);
  });
}

void CityTipsInfo::update(const InfoABCity& city) {
  cityId_ = city.city_id;
  name_->setText(AllianceBattleControl::getCityName(city.city_id));
  members_->setHtml(concat("<font color='#e60000'>", city.total_num, "</font>/", city.max_num));
  bonus_->update(city.num_city_add_attr);
  // The list is read as ordered from strongest to weakest: its front gives one line and its back
  // the other, so a single member fills both. Without panel data it stays empty and both lines
  // read as for an empty city.
  std::vector<InfoABCityMember> list;
  if (manager_.infoPanel) list = manager_.infoPanel->getMemberList(city.city_id);
  if (list.empty()) {
    strongest_->setHtml(Lan::t(kTextNobody));
    weakest_->setHtml(Lan::t(kTextNobody));
    return;
  }
  strongest_->setHtml(memberLine("#ff6204", list.front().zm_name, list.front().power_point));
  weakest_->setHtml(memberLine("#009ef8", list.back().zm_name, list.back().power_point));
}
