/*
 * Reads the mining page and its later answers into plain fields, so that the tab can draw from
 * them without touching server data.
 */
#include "view/ui/gem/find/InfoGemFindPanel.h"

#include "model/tb/Columns.h"
#include "platform/data/Strings.h"

void InfoGemFindPanelType::updateBox(const Value& gifts) {
  if (gifts.isNull()) return;
  boxA = gifts[2].toInt();
  boxB = gifts[3].toInt();
}

InfoGemFindPanel::InfoGemFindPanel(const Value& page) {
  update(page);
  copyColumns(page, CopyRule::Present,
              {{"hammer_price", hammer_price},
               {"gem_ext_ham_count", gem_ext_ham_count},
               {"gem_super_ham_count", gem_super_ham_count},
               {"gem_super_ham_sale", gem_super_ham_sale},
               {"tequan", tequan}});
  for (size_t index = 0; index < gemTypeVector.size(); ++index) {
    const Value& site = page["gems"][index];
    // A site without a node takes the one for its position, so index 1 becomes 2000.
    gemTypeVector[index].node = site.has("node") ? site["node"].toInt() : kNodes[index];
    gemTypeVector[index].updateBox(site["gifts"]);
  }
}

void InfoGemFindPanel::update(const Value& answer) {
  copyColumns(answer, CopyRule::Present,
              {{"day_mine", day_mine}, {"hammer_num", hammer_num}, {"tequan_free", tequan_free}});
}

// Unlike the page, which lists its sites by position, this answer keys them by node: index 1 reads
// "2000".
void InfoGemFindPanel::updateGifts(const Value& gifts) {
  for (size_t index = 0; index < gemTypeVector.size(); ++index)
    gemTypeVector[index].updateBox(gifts[concat(kNodes[index])]);
}

int InfoGemFindPanel::priceOfC() const {
  return static_cast<int>(double(hammer_price) * gem_super_ham_count * gem_super_ham_sale);
}
