/*
 * Reads the player's tournament record in two parts: the constructor takes the home server's
 * answer, and readRoundList() overwrites the contestant's part, leaving sid, pt and the flowers
 * and eggs still to give untouched.
 */
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"

InfoFwqWarMy::InfoFwqWarMy(const Value& local)
    : sid(local["sid"].toInt()),
      pt(local["pt"].toString()),
      level(local["level"].toInt()),
      flowers_num(local["flowers_num"].toNumber()),
      eggs_num(local["eggs_num"].toNumber()),
      pk_server_url(local["pk_server_url"].toString()),
      in_apply(local["in_apply"].toInt()) {}

void InfoFwqWarMy::readRoundList(const Value& reply) {
  isVisit = reply["can_mobai"].toInt() == 1;
  isVisitPanel = reply["my_mobai"].toInt() == 1;
  this_user = reply["this_user"];
  sever_Uid = reply["server_uid"].toInt();
  level_group = reply["level_group"].toInt();
}
