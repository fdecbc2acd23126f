/*
 * Builds one contestant from half of a pair's row. The side is put before the key, so "left" reads
 * "left_uid" and "left_power", while id and server_group have no prefix and are the same for both
 * sides.
 */
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBetNpc.h"

InfoFwqWarBetNpc::InfoFwqWarBetNpc(const Value& row, const std::string& side)
    : id(row["id"].toInt()),
      server_group(row["server_group"].toInt()),
      uid(row[side + "_uid"].toInt()),
      server(row[side + "_server"].toString()),
      name(row[side + "_name"].toString()),
      icon(row[side + "_icon"].toInt()),
      level(row[side + "_level"].toInt()),
      sid(row[side + "_sid"].toInt()),
      power(row[side + "_power"].toNumber()),
      flowers(row[side + "_flowers"].toNumber()),
      eggs(row[side + "_eggs"].toNumber()),
      guess_silver(row[side + "_guess_silver"].toNumber()),
      golds(row[side + "_golds"].toNumber()) {}
