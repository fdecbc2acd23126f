// The list of game servers that the centre service keeps.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/storage/ServerItemData.h"

// Receives the server that the player has chosen, with the account to use on it.
using ServerHandler = std::function<void(const ServerItemData& record)>;

namespace CentreService {

using TextHandler = std::function<void(const std::string& text)>;

// A transport failure also shows the network dialog.
void requestServers(int edition, TextHandler onAnswer, TextHandler onFailure);
// In display order. Nothing when the answer holds no list.
std::optional<std::vector<ServerItemData>> readServers(const std::string& answer);

}  // namespace CentreService
