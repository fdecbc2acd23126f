// The html of chat lines: channel head, the sender's titles and link, and the message with its links.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/tb/item/MatterTb.h"
#include "view/chat/ChatChannel.h"

namespace ChatText {

// A player's line. `isOwnEcho` is for a private message that this player sent; the record then names the addressee.
// Nothing for a message that is too long.
std::optional<std::string> playerLine(ChatChannel channel, const ChatRecord& record, bool isOwnEcho = false);

// The markup by which a message shows an item: "{i|id|refine|gems|washes|set}", all in base 36.
std::string itemLink(int id, int refineID, const MatterTb::Gems& gems, const std::vector<int>& washIds, int suffix);

// The item that the fields of a tapped item link describe; none when the table lacks it.
Ref<MatterTb> linkedItem(const std::string& fields, int listRadix);

}  // namespace ChatText
