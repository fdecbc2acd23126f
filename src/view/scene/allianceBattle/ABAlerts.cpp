#include "view/scene/allianceBattle/ABAlerts.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RSprite.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/text/RTextField.h"
#include "view/scene/allianceBattle/ABFlyObject.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr char kKind[] = "fight_result";
constexpr char kRed[] = "#B90000";
constexpr uint32_t kTextUnder = 34020, kTextWon = 34021, kTextLost = 34022, kTextAttackLost = 34023,
                   kTextDefenceLost = 34024, kTextCooldown = 34025, kTextFewTokens = 34026, kTextFewGold = 34027,
                   kTextCaptured = 34028, kTextFinishClock = 34030, kTextInspire = 34033, kTextInspireWait = 34034,
                   kTextTokens = 34082, kTextGold = 34083, kTextSocial = 34084, kTextYourContribution = 34085,
                   kTextRankAll = 34086, kTextAlliances = 34087, kTextMembers = 34088;
constexpr char kCapturedColor[] = "#B90000";  // 12124160.
constexpr int kWonSeconds = 3, kWonFlyAt = 2, kFinishSeconds = 5;
// A dialog's content, which keeps its countdown for as long as it is shown.
struct TimedContent : RSprite {
  Ref<PCountdown> countdown;
};

const LabelStyle kFlyingNumber{.color = 0xB90000, .size = 22, .bold = true, .outline = GlowFilter{0xFFFFFF}};
const LabelStyle kBody{.color = 0x3A2412, .size = 22, .width = 560, .align = TextAlign::Center, .wrap = true};

std::string red(const std::string& text) { return RTools::textAddColor(text, kRed); }
std::string blueName(const Value& name) {
  return RTools::textAddColor(RTools::escapePlayerName(name.toString()), "#005a8d");
}

Ref<PAlertPanel> dialog(Ref<RSprite> content, int width, int height, AlertOptions options) {
  return PAlertPanel::showMyPanel(kKind, std::move(content), width, height, std::move(options));
}

// A drop's line, credited to the player at once.
std::string credit(const Value& drop) {
  const auto item = RGetDropItem::getDropItem(DropRecord(drop));
  if (!item) return {};
  item->credit();
  return item->text;
}

}  // namespace

namespace ABAlertAttackAwardMsg {

std::pair<int, int> numberPlaces(std::string_view message, std::string_view name, std::string_view points,
                                 std::string_view contribution) {
  const size_t named = name.empty() ? std::string_view::npos : message.find(name);
  const size_t from = named == std::string_view::npos ? 0 : named + name.size();
  const size_t first = points.empty() ? std::string_view::npos : message.find(points, from);
  const size_t second =
      contribution.empty() ? std::string_view::npos
                           : message.find(contribution, first == std::string_view::npos ? from : first + points.size());
  const auto units = [message](size_t at) {
    return at == std::string_view::npos ? -1 : utf16Length(message.substr(0, at));
  };
  return {units(first), units(second)};
}

void won(const Value& fight) {
  const Value& award = fight["award"];
  const auto content = make<TimedContent>();
  const auto message = content->addLabel(
      {20, 70},
      Lan::t(kTextWon, blueName(award["name"]), AllianceBattleControl::getCityName(fight["city_id"].toInt()),
             red(award["add_alliance_rank"].toString()), red(award["add_rank"].toString())),
      kBody);
  content->addLabel({20, 170}, Lan::t(kTextUnder), kBody);
  const Weak<PAlertPanel> shown = dialog(content, 600, 260, {.close = false});
  const std::string points = award["add_alliance_rank"].toString(), contribution = award["add_rank"].toString();
  const auto flyNumbers = [message = Weak<TextField>(message), points, contribution, name = award["name"].toString()] {
    const auto field = message.lock();
    AllianceBattleControl* control = AllianceBattleScene::getInstance().control();
    if (!field || !control) return;
    const auto [pointsAt, contributionAt] = numberPlaces(field->text(), name, points, contribution);
    for (const auto& [index, number, kind] : {std::tuple{pointsAt, points, ABFlyObject::kPoints},
                                              std::tuple{contributionAt, contribution, ABFlyObject::kContribution}}) {
      const Rect box = field->charBounds(index);
      if (box.height <= 0) continue;
      const Point at = field->localToGlobal(box.topLeft());
      control->fly(RTextField::label({}, number, kFlyingNumber), at.x, at.y, kind);
    }
  };
  content->countdown = PCountdown::run(
      *content, kWonSeconds, nullptr,
      [shown] {
        if (auto panel = shown.lock()) panel->close();
      },
      [flyNumbers](int left) {
        if (left == kWonFlyAt) flyNumbers();
      });
}

void lost(const Value& fight) {
  const Value& award = fight["award"];
  RAlert::floatMsgArray({Lan::t(kTextLost, blueName(award["name"]), red(award["add_rank"].toString()))});
}

}  // namespace ABAlertAttackAwardMsg

namespace ABAlertAttackFail {

std::string describe(const InfoABPanel& info) {
  const InfoABMy& my = info.my_info;
  return concat(Lan::t(my.prev_city_id == 0 ? kTextAttackLost : kTextDefenceLost), "<br>",
                Lan::t(kTextCooldown, red(std::to_string(my.fight_cd)), red(concat(my.num_attr_add, "%"))));
}

Ref<PAlertPanel> open(InfoABManager& manager, std::function<void(int type)> clear) {
  if (!manager.infoPanel || manager.infoPanel->my_info.fight_cd == 0) return nullptr;
  const InfoABPanel& info = *manager.infoPanel;
  const auto content = make<TimedContent>();
  const auto text = content->addLabel({20, 70}, describe(info), kBody);
  const int tokens = info.clear_need_source[0].toInt(), gold = info.clear_need_source[1].toInt();
  content->addLabel({60, 190}, Lan::t(kTextTokens, RTools::countAgainstLimit(tokens, info.clear_cd_matter, kRed)),
                    {.color = 0x3A2412, .size = 20, .width = 220, .align = TextAlign::Center});
  content->addLabel({320, 190}, Lan::t(kTextGold, gold),
                    {.color = 0x3A2412, .size = 20, .width = 220, .align = TextAlign::Center});
  Weak<InfoABManager> holder = Weak<InfoABManager>(&manager);
  const auto panel = dialog(content, 600, 320,
                            {.ok = true,
                             .onOk =
                                 [holder, clear, tokens] {
                                   const auto m = holder.lock();
                                   if (!m || !m->infoPanel) return;
                                   if (m->infoPanel->clear_cd_matter < tokens)
                                     return RAlert::floatMsg(Lan::t(kTextFewTokens));
                                   clear(1);
                                 },
                             .cancel = true,
                             .onCancel =
                                 [clear, gold] {
                                   if (UserDataManager::getInstance().getSingle("type_gold") < gold) {
                                     return RAlert::floatMsg(Lan::t(kTextFewGold));
                                   }
                                   clear(2);
                                 },
                             .close = false});
  const Weak<PAlertPanel> shown = panel;
  content->countdown = PCountdown::run(
      *content, info.my_info.fight_cd, nullptr,
      [shown] {
        if (auto p = shown.lock()) p->close();
      },
      [holder, text](int) {
        if (const auto m = holder.lock(); m && m->infoPanel) text->setHtml(describe(*m->infoPanel));
      });
  return panel;
}

}  // namespace ABAlertAttackFail

namespace ABAlertAttackWin {

void open(const InfoABPanel& info, int city_id) {
  const auto content = make<RSprite>();
  content->addLabel({20, 60}, AllianceBattleControl::getCityName(city_id),
                    {.color = 0xB90000, .size = 34, .width = 560, .align = TextAlign::Center});
  content->addLabel({20, 120}, Lan::t(kTextCaptured, kCapturedColor, info.protect_time), kBody);
  dialog(content, 600, 280, {.ok = true});
}

}  // namespace ABAlertAttackWin

namespace ABAlertInspire {

void open(InfoABManager& manager, int city_id) {
  if (!manager.infoPanel) return;
  const InfoABPanel& info = *manager.infoPanel;
  const InfoABCity* city = info.city(city_id);
  const auto content = make<RSprite>();
  content->addLabel({20, 70},
                    Lan::t(kTextInspire, city ? city->num_city_add_attr : 0,
                           RTools::textAddColor(concat(info.num_per_add_attr, "%"), "#E60000"),
                           RTools::textAddColor(std::to_string(info.support_add_rank), "#E60000")),
                    kBody);
  const auto social =
      content->addLabel({60, 190}, {}, {.color = 0x3A2412, .size = 20, .width = 220, .align = TextAlign::Center});
  content->addLabel({320, 190}, Lan::t(kTextGold, info.support_need_source[1].toInt()),
                    {.color = 0x3A2412, .size = 20, .width = 220, .align = TextAlign::Center});
  const int socialCost = info.support_need_source[0].toInt();
  const auto showSocial = [social, socialCost](int cd) {
    social->setHtml(cd > 0 ? Lan::t(kTextInspireWait, "#530E06", RTools::secToClockStr2(cd))
                           : Lan::t(kTextSocial, socialCost));
  };
  showSocial(info.my_info.add_city_attr_cd);
  Weak<InfoABManager> holder = Weak<InfoABManager>(&manager);
  const auto each = [holder, showSocial] {
    if (const auto m = holder.lock(); m && m->infoPanel) showSocial(m->infoPanel->my_info.add_city_attr_cd);
  };
  content->listen(manager, InfoABManager::EVENT_GUWU_COUNT_UPDATE, each);
  content->listen(manager, InfoABManager::EVENT_GUWU_COUNT_END, each);
  PAlertPanel::showMyPanel("inspireCity", content, 600, 300,
                           {.ok = true,
                            .onOk =
                                [holder, city_id] {
                                  const auto m = holder.lock();
                                  if (m && m->infoPanel && m->infoPanel->my_info.add_city_attr_cd == 0)
                                    m->inspire(city_id, 1);
                                },
                            .cancel = true,
                            .onCancel =
                                [holder, city_id] {
                                  if (const auto m = holder.lock()) m->inspire(city_id, 2);
                                }});
}

}  // namespace ABAlertInspire

namespace ABAlertFinishBattle {

void open(const InfoABAllEndAward& award) {
  const auto content = make<TimedContent>();
  double y = 60;
  content->addLabel({20, y}, concat(Lan::t(kTextYourContribution), " ", award.battle_rank), kBody);
  y += 40;
  if (!award.my_drop.empty()) {
    content->addLabel({20, y}, credit(award.my_drop[0]), kBody);
    y += 40;
  }
  if (award.rank_in_all >= 1 && award.rank_in_all <= 10) {
    content->addLabel({20, y}, Lan::t(kTextRankAll, award.rank_in_all), kBody);
    y += 40;
    for (const Value& drop : award.top_drop) {
      content->addLabel({20, y}, credit(drop), kBody);
      y += 45;
    }
  }
  const auto clock = content->addLabel({20, y + 10}, Lan::t(kTextFinishClock, kFinishSeconds), kBody);
  const Weak<PAlertPanel> shown = dialog(content, 600, static_cast<int>(y + 70), {});
  content->countdown = PCountdown::run(
      *content, kFinishSeconds, nullptr,
      [shown] {
        if (auto p = shown.lock()) p->close();
      },
      [clock](int left) { clock->setHtml(Lan::t(kTextFinishClock, std::max(left, 0))); });
}

}  // namespace ABAlertFinishBattle

namespace ABRankAward {

void open(const InfoABAllEndAward& award, std::function<void()> onClose) {
  const auto content = make<RSprite>();
  const LabelStyle row{.color = 0x3A2412, .size = 20};
  content->addLabel({30, 60}, Lan::t(kTextAlliances), {.color = 0xB90000, .size = 24});
  double y = 95;
  for (const auto& entry : award.alliance_top_award) {
    std::string drops;
    for (const Value& drop : entry.alliance_top_drop) {
      if (const auto item = RGetDropItem::getDropItem(DropRecord(drop)))
        drops = concat(drops, drops.empty() ? "" : ", ", item->text);
    }
    content->addLabel({30, y},
                      concat(entry.alliance_rank, ". ", RTools::escapePlayerName(entry.alliance_name), "  ",
                             entry.battle_rank, "   ", drops),
                      row);
    y += 28;
  }
  content->addLabel({430, 60}, Lan::t(kTextMembers), {.color = 0xB90000, .size = 24});
  double my = 95;
  for (const auto& member : award.my_alliance) {
    content->addLabel({430, my},
                      concat(member.rank_in_alliance, ". ", RTools::escapePlayerName(member.zm_name), "  ",
                             member.battle_rank, "  +", member.add_honor),
                      row);
    my += 28;
  }
  dialog(content, 800, static_cast<int>(std::max(y, my) + 40), {.onClose = std::move(onClose)});
}

}  // namespace ABRankAward
