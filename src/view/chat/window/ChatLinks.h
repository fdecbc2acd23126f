// What a tap on a link in a chat line does: the player menu, item and skill tips, top-up, joining a team.
#pragma once

#include <string>

// `link` is the target without "event:", such as "@user:Lin|12". An unknown one does nothing.
void followChatLink(const std::string& link);
