/*
 * Reads the six bonuses from a server object or a star row, does sums on them and writes them as
 * HTML. The sums walk `kFields`, while both HTML writers walk `lines`, so a further bonus has to
 * be entered in each of them.
 */
#include "view/scene/formation/model/ZFEffect.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/tb/formation/FormationStarTb.h"
#include "platform/data/Strings.h"

namespace {

enum Text { kLife = 1226, kAttack = 1227, kDefense = 1228, kAgility = 1229, kConstitution = 1230, kInnerForce = 1231 };

constexpr double ZFEffect::* kFields[] = {&ZFEffect::hp,     &ZFEffect::attack, &ZFEffect::defense,
                                          &ZFEffect::shenfa, &ZFEffect::bone,   &ZFEffect::in_force};

std::string bonusHtml(double value) {
  return RTools::textAddColor("+" + formatFixed(value, 0), ColorManager::HTML_COLOR_GREEN);
}

}  // namespace

// The values fill the members by position, so they must follow the order in which the struct
// declares them.
ZFEffect ZFEffect::from(const Value& effect) {
  return {effect["hp"].toNumber(),     effect["attack"].toNumber(), effect["defense"].toNumber(),
          effect["shenfa"].toNumber(), effect["bone"].toNumber(),   effect["in_force"].toNumber()};
}

ZFEffect ZFEffect::from(const FormationStarTb& row) {
  return {double(row.hp),     double(row.attack), double(row.defense),
          double(row.shenfa), double(row.bone),   double(row.in_force)};
}

ZFEffect ZFEffect::whole() const {
  ZFEffect cut;
  for (const auto field : kFields) cut.*field = toInt(this->*field);
  return cut;
}

// A negative share takes away: hp 40 at -0.25 lowers hp by 10.
void ZFEffect::add(const ZFEffect& other, double share) {
  for (const auto field : kFields) this->*field += other.*field * share;
}

std::array<ZFEffect::Line, 6> ZFEffect::lines() const {
  return {{{Lan::t(kAttack), attack},
           {Lan::t(kDefense), defense},
           {Lan::t(kLife), hp},
           {Lan::t(kConstitution), bone},
           {Lan::t(kAgility), shenfa},
           {Lan::t(kInnerForce), in_force}}};
}

std::string ZFEffect::totalsHtml(const std::string& indent) const {
  std::vector<std::string> rows;
  for (const auto& [name, value] : lines()) rows.push_back(concat(indent, name, " ", bonusHtml(value)));
  return join(rows, "<br/>");
}

std::string ZFEffect::raisedHtml(int perLine, bool asZero) const {
  std::string html;
  for (int count = 0; const auto& [name, value] : lines()) {
    if (value <= 0) continue;
    // `count` covers only the bonuses written so far. With `perLine` 3 and four of them above 0,
    // the break comes before the fourth, and none trails after the last.
    if (count > 0 && count % perLine == 0) html += "<br/>";
    // The filter above looks at the real value, so `asZero` lists the same names.
    html += concat(name, bonusHtml(asZero ? 0 : value), " ");
    ++count;
  }
  return html;
}
