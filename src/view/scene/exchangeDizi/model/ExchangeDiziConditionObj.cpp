/*
 * Reads one slot's demands out of an offer's numbered fields and grades a disciple against them.
 * Hero, quality and trait must fit exactly; level and stars only decide between a full and an
 * untrained match.
 */
#include "view/scene/exchangeDizi/model/ExchangeDiziConditionObj.h"

#include "platform/data/Strings.h"
#include "platform/data/Value.h"

ExchangeDiziConditionObj ExchangeDiziConditionObj::parse(const Value& offer, int index) {
  // The number is part of the key: index 2 reads "dizi_id_2".
  const auto read = [&](const char* key) { return offer[concat(key, index)].toInt(); };
  return {.index = index,
          .diziId = read("dizi_id_"),
          .diziBuffer = read("dizi_buff_"),
          .diziRate = read("dizi_rate_"),
          .diziColor = read("dizi_color_"),
          .diziLevel = read("dizi_level_"),
          .dizi_buff_rate = read("dizi_buff_rate_")};
}

ExchangeDiziConditionObj::Match ExchangeDiziConditionObj::matchCondition(const DiziSimpleInfo& disciple) const {
  const auto is = [](int actual, int wanted) { return wanted == 0 || actual == wanted; };
  // A level or rate of 0 is not held against a disciple: the server has the last word.
  const auto reaches = [](int actual, int lowest) { return actual == 0 || actual >= lowest; };
  if (!is(disciple.systemId, diziId) || !is(disciple.color, diziColor) || !is(disciple.special_buff_id, diziBuffer)) {
    return Match::None;
  }
  // With level 50 wanted and the stars in order, a disciple at 60 or 0 is Full, and one at 40 is
  // Untrained.
  return reaches(disciple.level, diziLevel) && reaches(disciple.rate, diziRate) ? Match::Full : Match::Untrained;
}
