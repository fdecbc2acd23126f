// Reads the html of text fields: font, b, i, u, p, br and a. Broken markup is tolerated, other tags are dropped, and
// nothing is ever loaded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFormat.h"

struct TextRun {
  std::string text;  // Line breaks are '\n'.
  TextFormat format;
  std::string link;
};

std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& base = {});
// The text without its markup.
std::string htmlToText(std::string_view html);
