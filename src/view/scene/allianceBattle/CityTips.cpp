/*
 * Builds a city's tip from the manager's snapshot and rebuilds it whole whenever that city
 * changes. The upper block is the same for each kind; below it a switch adds the kind's own texts
 * and buttons. A button sends its action through the controller or the manager and then discards
 * the tip, so the result shows elsewhere, not in the tip that asked for it. Nothing is kept
 * between rebuilds but the kind and the city id.
 */
#include "view/scene/allianceBattle/CityTips.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/RTextField.h"
#include "view/scene/allianceBattle/ABWidgets.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr uint32_t kTextInspireWait = 34034, kTextWin = 34047, kTextWinPoints = 34048, kTextWinContribution = 34049,
                   kTextEffectValue = 34050, kTextEffect = 34051, kTextContribution = 34052, kTextNote = 34053,
                   kTextNobody = 34054, kTextMember = 34055, kTextMembers = 34057, kTextBonus = 34058,
                   kTextStrongest = 34059, kTextWeakest = 34060;
constexpr double kWidth = 310, kLine = 30;
const LabelStyle kInk{.color = 0x3A2412, .size = 20};

}  // namespace

// The name is escaped because the line is markup, where a name holding a bracket could otherwise
// break the text.
std::string CityTips::memberLine(const std::string& color, const std::string& name, int power) {
  return Lan::t(kTextMember, color, RTools::escapePlayerName(name), power);
}

CityTips::CityTips(Kind kind, int city_id, InfoABManager& manager, AllianceBattleControl& control,
                   Ref<CBigImages> sheet)
    : RSprite(true), kind_(kind), cityId_(city_id), manager_(manager), control_(control), sheet_(std::move(sheet)) {
  // The event carries no city, so the id the manager stored just before emitting tells whether
  // this tip is concerned.
  listen(manager_, InfoABManager::EVENT_UPDATE_CITY, [this] {
    if (manager_.idCityUpdate == cityId_) update();
  });
  // Only this kind shows the inspire cooldown, so only it has to follow the countdown and its end.
  if (kind_ == Kind::BattleMine) {
    listen(manager_, InfoABManager::EVENT_GUWU_COUNT_UPDATE, [this] { update(); });
    listen(manager_, InfoABManager::EVENT_GUWU_COUNT_END, [this] { update(); });
  }
  update();
}

// Starts from nothing each time. Without a snapshot, or for a city that isn't in it, the tip stays
// empty.
void CityTips::update() {
  disposeChildren();
  if (!manager_.infoPanel) return;
  const InfoABPanel& info = *manager_.infoPanel;
  const InfoABCity* city = info.city(cityId_);
  if (!city) return;
  addPicture({}, sheet_, "tips/bg");
  addLabel({0, 14}, AllianceBattleControl::getCityName(cityId_),
           {.color = 0xB90000, .size = 26, .width = kWidth, .align = TextAlign::Center});
  double y = 54;
  // Each line moves y down by 30. The four shared lines take it from 54 to 174, and the gap after
  // them puts the kind's own part at 180.
  const auto line = [&](const std::string& label, const std::string& value) {
    addLabel({20, y}, concat(label, " ", value), kInk);
    y += kLine;
  };
  line(Lan::t(kTextMembers), RTools::countAgainstLimit(city->total_num, city->max_num, "#e60000"));
  line(Lan::t(kTextBonus), ABAddAttrPanel::signedPercent(city->num_city_add_attr));
  // The first member is shown as the strongest and the last as the weakest, which relies on the
  // list's order. A single member appears in both lines.
  const auto members = info.getMemberList(cityId_);
  line(Lan::t(kTextStrongest), members.empty()
                                   ? Lan::t(kTextNobody)
                                   : memberLine("#ff6204", members.front().zm_name, members.front().power_point));
  line(Lan::t(kTextWeakest), members.empty()
                                 ? Lan::t(kTextNobody)
                                 : memberLine("#009900", members.back().zm_name, members.back().power_point));
  y += 6;
  // Discards the tip itself, so the buttons call it last, after they have used cityId_.
  const auto close = [this] { discard(); };
  switch (kind_) {
    case Kind::ProtectMine: {
      const auto enter = addAt<PBmpButton>({20, y}, sheet_, "tips/进驻", [this, close] {
        control_.enterCity(cityId_);
        close();
      });
      // A full city can't be entered: with 20 of 20 members the button is disabled.
      enter->setEnabled(city->total_num < city->max_num);
      const auto inspire = addAt<PBmpButton>({165, y}, sheet_, "tips/鼓舞", [this, close] {
        control_.inspire(cityId_);
        close();
      });
      inspire->setEnabled(city->num_city_add_attr < info.num_max_add_attr);
      break;
    }
    case Kind::BattleMine: {
      line(Lan::t(kTextEffect), RTools::textAddColor(Lan::t(kTextEffectValue, info.num_per_add_attr), "#e60000"));
      line(Lan::t(kTextContribution), RTools::textAddColor(std::to_string(info.support_add_rank), "#e60000"));
      line({}, Lan::t(kTextNote));
      const int cd = info.my_info.add_city_attr_cd;
      const auto social = addAt<PBmpButton>({20, y}, sheet_, "tips/阅历鼓舞", [this, close] {
        // Type 1 is paid with social experience and type 2 with gold. Only the first waits for the
        // cooldown; the gold button stays enabled throughout.
        manager_.inspire(cityId_, 1);
        close();
      });
      social->setEnabled(cd == 0);
      addAt<PBmpButton>({165, y}, sheet_, "tips/黄金鼓舞", [this, close] {
        manager_.inspire(cityId_, 2);
        close();
      });
      addLabel({20, y + 56},
               cd > 0 ? Lan::t(kTextInspireWait, "#E60000", RTools::secToClockStr2(cd))
                      : Lan::t(34084, info.support_need_source[0].toInt()),
               {.color = 0x3A2412, .size = 18, .width = 125, .align = TextAlign::Center});
      addLabel({165, y + 56}, Lan::t(34083, info.support_need_source[1].toInt()),
               {.color = 0x3A2412, .size = 18, .width = 125, .align = TextAlign::Center});
      break;
    }
    case Kind::BattleEnemy: {
      const int color = city->city_color;
      addLabel(
          {20, y},
          concat(
              Lan::t(kTextWin), "<br>",
              Lan::t(kTextWinPoints, "#e60000", InfoABPanel::winTable(info.win_add_alliance_rank, cityId_, color)),
              "<br>",
              Lan::t(kTextWinContribution, "#e60000", InfoABPanel::winTable(info.win_add_user_rank, cityId_, color))),
          {.color = 0x3A2412, .size = 20, .width = kWidth - 40, .wrap = true});
      // A fixed height is kept for the wrapped text, so the attack button stands at 270 however
      // many lines the text takes.
      y += 90;
      addAt<PBmpButton>({90, y}, sheet_, "tips/进攻", [this, close] {
        control_.attack(cityId_);
        close();
      });
      break;
    }
  }
  addAt<PBmpButton>({kWidth - 44, 4}, sheet_, "tips/btn_close_", close);
}
