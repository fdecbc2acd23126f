// The brace markup of server and table texts, "{user|Lin|12} found {item|Jade|301}", turned into html.
#pragma once

#include <string>
#include <string_view>

namespace RTools {

// Links get "event:" targets, which a text field raises as its link event. Text outside the tokens stays html.
std::string changeToHtmlTxt(std::string_view text, std::string_view userNameColor = "#3eefdd");

}  // namespace RTools
