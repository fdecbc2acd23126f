/*
 * Reads the gifts that a celebrity accepts and joins each with its item row and the range of
 * relation it adds.
 */
#include "model/celebrity/InfoMingrenItemList.h"

#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"

InfoMingrenXihaopin::InfoMingrenXihaopin(const Value& data)
    : id(data["id"].toInt()), num(data["num"].toInt()), matterTb(MatterTb::getOrBlank(id)) {
  const auto range = split(data["up_value"].toString(), ",");
  // "5,10" gives 5, 10 and the text "5—10"; a lone "5" serves as both ends. This relies on split()
  // giving at least one piece.
  const std::string& most = range.size() > 1 ? range[1] : range[0];
  min_add = toNumber(range[0]);
  max_add = toNumber(most);
  value = concat(range[0], "—", most);
}

InfoMingrenItemList::InfoMingrenItemList(const Value& data)
    : gold(data["need_gold"].toInt()),
      xihaoPin(data["gold_xihaopin"].toInt()),
      matterList(toRecords<InfoMingrenXihaopin>(data["matter"])) {}
