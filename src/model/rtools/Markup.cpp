/*
 * Rewrites a text one brace group at a time until no closed group is left. changeToHtmlTxt cuts
 * out the group, Token splits it into fields, and tokenHtml picks a builder by the first field;
 * the builders share the helpers for bold, colour and link. Items and skills are looked up in the
 * tables by id, so their colour follows the row and not the text.
 */
#include "model/rtools/Markup.h"

#include <utility>
#include <vector>

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"

namespace {

using RTools::_textAddColor;

constexpr int kMaxTokens = 1000;
constexpr int kTextJoinTeam = 2000025;
constexpr size_t kFieldsOfItemWithGems = 5;

// Written in lower case, since resolveColor lowers the field before it compares.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"&red", ColorManager::HTML_COLOR_RED},       {"&black", ColorManager::HTML_COLOR_BLACK},
    {"&blue", ColorManager::HTML_COLOR_BLUE},     {"&gray", ColorManager::HTML_COLOR_GRAY},
    {"&cyan", ColorManager::HTML_COLOR_CYAN},     {"&green", ColorManager::HTML_COLOR_GREEN},
    {"&orange", ColorManager::HTML_COLOR_ORANGE}, {"&purple", ColorManager::HTML_COLOR_PURPLE},
    {"&white", ColorManager::HTML_COLOR_WHITE},   {"&yellow", ColorManager::HTML_COLOR_YELLOW},
};

// The fields between a pair of braces. A missing one reads as empty.
class Token {
 public:
  explicit Token(std::string_view inside) : fields_(split(inside, "|")) {}

  std::string operator[](size_t index) const { return index < fields_.size() ? fields_[index] : ""; }
  // Letters count as digits from 10 on: "a1" is 10 * 36 + 1 = 361. A field without a number gives
  // 0.
  int base36(size_t index) const { return static_cast<int>(parseLeadingInt((*this)[index], 36).value_or(0)); }
  size_t size() const { return fields_.size(); }

 private:
  std::vector<std::string> fields_;
};

std::string _textAddBold(std::string_view html) { return concat("<b>", html, "</b>"); }

// Escapes the target but not `html`, which must already be finished markup.
std::string _textAddLink(std::string_view html, std::string_view target, char quote = '\'') {
  return concat("<u><a href=", quote, "event:", escapeHtml(target), quote, ">", html, "</a></u>");
}

std::string bracketed(std::string_view name) { return concat("[", name, "]"); }

std::string_view resolveColor(std::string_view field) {
  // A field without the "&" is taken as a colour value and passed on; an unknown name such as
  // "&pink" ends as black.
  if (field.size() <= 1 || field.front() != '&') return field;
  for (const auto& [name, color] : kNamedColors) {
    if (name == toLower(field)) return color;
  }
  return ColorManager::HTML_COLOR_BLACK;
}

// {item|name|id} or {item|name|id|refine|gems}
std::string itemHtml(const Token& token) {
  const auto row = TbResourceManager::getTb<MatterTb>(toInt(token[2]));
  // Without a row the name from the token still shows, with no link or colour.
  if (!row) return bracketed(token[1]);
  std::string target = "@TIPS:" + token[2];
  // Refine and gems enter the target together, and only when the group has exactly five fields.
  if (token.size() == kFieldsOfItemWithGems) target += concat("|", token[3], "|", token[4]);
  return _textAddColor(_textAddLink(bracketed(token[1]), target), RTools::getHTMLColor_2(row->colors));
}

// {i|id|refine|gems|wash|suffix}, as the chat writes it: numbers in base 36.
std::string chatItemHtml(const Token& token) {
  const int id = token.base36(1);
  const auto row = TbResourceManager::getTb<MatterTb>(id);
  // The group carries no name of its own, so without a row there is nothing to show and it
  // vanishes.
  if (!row) return "";
  // Id, refine and wash leave as decimal numbers, while the gems field passes through as written.
  const auto target = concat("@TIPS2:", id, "|", token.base36(2), "|", token[3], "|", token[4], "|", token.base36(5));
  return _textAddColor(_textAddLink(bracketed(row->name()), target), RTools::getHTMLColor_2(row->colors));
}

// {skill|name|id}
std::string skillHtml(const Token& token) {
  const auto row = TbResourceManager::getTb<SkillTb>(toInt(token[2]));
  return _textAddColor(_textAddLink(bracketed(token[1]), concat("@skill:", token[1], "|", token[2]), '"'),
                       row ? RTools::getHTMLColor_2(row->colors) : "");
}

// {text|colour|bold|link}
std::string plainHtml(const Token& token) {
  // resolveColor may return a view into the temporary that token[1] makes, so its result must be
  // used within this one statement.
  std::string html = _textAddColor(token[0], resolveColor(token[1]));
  if (toInt(token[2]) == 1) html = _textAddBold(html);
  return token[3].empty() ? html : _textAddLink(html, token[3]);
}

std::string tokenHtml(const Token& token, std::string_view userNameColor) {
  const auto playerLink = [&](std::string_view html, std::string_view target) {
    return _textAddColor(_textAddLink(html, target, '"'), userNameColor);
  };
  const std::string type = token[0];
  if (type == "user") return playerLink(escapeHtml(token[1]), concat("@user:", token[1], "|", token[2]));
  if (type == "sancai") return playerLink(token[1], "@sancaitongzi|" + token[2]);
  if (type == "zd") {
    return playerLink(Lan::t(kTextJoinTeam), concat("@zd:", token[1], ":", token[2], ":", token[3], ":", token[4]));
  }
  if (type == "item") return itemHtml(token);
  if (type == "i") return chatItemHtml(token);
  if (type == "skill") return skillHtml(token);
  if (type == "npc") return bracketed(token[1]);
  if (type == "tequan") return _textAddColor(token[1], ColorManager::HTML_COLOR_ORANGE);
  // Any other first field is the text itself: "{Hello|&red|1}" gives a bold red Hello.
  return plainHtml(token);
}

}  // namespace

std::string RTools::changeToHtmlTxt(std::string_view text, std::string_view userNameColor) {
  std::string html(text);
  size_t open = 0;
  for (int converted = 1;; ++converted) {
    // The search goes on from the token's own start: a table name that it brought in may hold tokens too. A token
    // closes at the first "}" after its "{": a stray "}" before it is text, and costs the line nothing.
    open = html.find('{', open);
    const size_t close = html.find('}', open);
    // A missing "{" ends here too, since a search for "}" that starts at npos finds nothing.
    if (close == std::string::npos) return html;
    // Token copies its fields, so the replacement below may overwrite the text they came from.
    const Token token(std::string_view(html).substr(open + 1, close - open - 1));
    html.replace(open, close - open + 1, tokenHtml(token, userNameColor));
    // Stops a table name that contains its own token, which would otherwise be expanded for ever.
    // 1000 groups pass; the 1001st replacement gives up the whole text, or returns it as it stands
    // when gameStartTest is set.
    if (converted > kMaxTokens) return ConfigManager::gameStartTest ? html : "";
  }
}
