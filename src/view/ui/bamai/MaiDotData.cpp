/*
 * Copies one entry of the answer into plain fields, replacing them all on each update.
 */
#include "view/ui/bamai/MaiDotData.h"

#include <stdexcept>

#include "platform/data/Value.h"

void MaiDotData::update(const Value& entry) {
  if (entry.isNull()) throw std::invalid_argument("a meridian without its entry");
  system_book_id = entry["system_book_id"].toInt();
  system_book_node = entry["system_book_node"].toInt();
  active = entry["active"].toInt();
  const Value& pre = entry["pre_book"];
  // Anything but an object means that nothing is named to open this meridian, and a name left from
  // an earlier update is dropped.
  pre_book = pre.isObject() ? std::optional<PreBook>({pre["name"].toString(), pre["level"].toInt()}) : std::nullopt;
  level = entry["level"].toInt();
  xiulian_percent = entry["xiulian_percent"].toInt();
  show_xiulian = entry["show_xiulian"].toInt();
}
