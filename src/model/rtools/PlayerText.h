// Makes what another player wrote safe to pass through the brace markup (RTools::changeToHtmlTxt) and show as html.
#pragma once

#include <string>
#include <string_view>

namespace RTools {

// For names and labels: shows as it is written, braces too.
std::string escapePlayerName(std::string_view text);

// For messages: whole brace groups still make links, but their fields can neither end the tag nor add link fields.
std::string escapePlayerMessage(std::string_view text);

}  // namespace RTools
