/*
 * Turns a player's record into the html of a chat line, and items into link markup and back.
 * playerLine() builds the message first and gives up if that yields nothing; then it puts the
 * channel's head before it and colours the whole. Names and plain text are escaped piece by piece
 * before tags go around them, so what is already html must not be escaped again. itemLink() and
 * linkedItem() rely on the same order of fields and have to change together.
 */
#include "view/chat/ChatText.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "model/rtools/PlayerText.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Json.h"
#include "platform/data/Pattern.h"
#include "view/chat/ChatData.h"

namespace {

using RTools::escapePlayerMessage;
using RTools::escapePlayerName;
using RTools::textAddColor;

constexpr int kLongestMessage = 150;
constexpr std::string_view kItemListMark = "<itemDic>";
constexpr int kLinkRadix = 36;

constexpr uint32_t kTextSystemName = 1198;
constexpr uint32_t kTextWhisperTo = 12014;
constexpr uint32_t kTextWhisperFrom = 12015;
constexpr uint32_t kTextGreenLabel = 12016;
constexpr uint32_t kTextYellowLabel = 12017;
constexpr uint32_t kTextChampion = 12032;
constexpr uint32_t kTextSecondChampion = 12033;
constexpr uint32_t kTextFlowerKing = 41119;

struct ChannelLook {
  uint32_t name;
  const char* color;
};
constexpr ChannelLook kChannels[] = {
    {12011, ColorManager::HTML_COLOR_WHITE}, {12012, ColorManager::HTML_COLOR_BLUE_LIGHT}, {12013, "#b265ff"}};

constexpr const char* kQualityColors[] = {ColorManager::HTML_COLOR_BLACK,
                                          ColorManager::HTML_COLOR_GREEN,
                                          ColorManager::HTML_COLOR_BLUE,
                                          ColorManager::HTML_COLOR_PURPLE,
                                          ColorManager::HTML_COLOR_ORANGE,
                                          ColorManager::HTML_COLOR_RED_LIGHT,
                                          "#D1AC00"};
constexpr const char* kUnknownQualityColor = ColorManager::HTML_COLOR_ORANGE;

// Breaks up the word in whatever case it was typed, so that markup written by a player does not
// become a link: "HREF=" turns into "0=".
std::string withoutHref(std::string_view text) {
  static const Pattern href("href", Pattern::Case::Insensitive);
  return href.replaceAll(text, "0");
}

// What an entry of an item list puts before its name in the link; nothing for an entry that makes no link.
std::optional<std::string> linkPrefix(const Value& entry) {
  // An empty prefix still makes a link, with the bare name as its target, while nullopt makes the
  // caller skip the entry. Without a type, it is the presence of colors that decides between the
  // empty prefix and "I".
  if (entry["type"].isNull()) return entry["colors"].isNull() ? "I" : "";
  const int type = entry["type"].toInt();
  if (type == 96) return "A";
  if (type >= 97 && type <= 99) return "P";
  return std::nullopt;
}

std::string entryLink(const Value& entry, const std::string& prefix, const std::string& name) {
  // Colons and bars separate the parts of a link's target, as in "@user:name|id", so the target
  // loses them while the visible name keeps them.
  const std::string target = escapePlayerName(replaceAll(replaceAll(name, ":", ""), "|", ""));
  const std::string link =
      concat("<u><a href=\"event:@TIPS:", prefix, target, "\">", escapePlayerName(name), "</a></u>");
  if (entry["colors"].isNull()) return link;
  const int quality = entry["colors"].toInt();
  // Qualities count from 1: 1 takes the first colour, 7 the last, and 0 or 8 falls back to orange.
  const bool isKnown = quality >= 1 && quality <= std::ssize(kQualityColors);
  return textAddColor(link, isKnown ? kQualityColors[quality - 1] : kUnknownQualityColor);
}

// The message stays in pieces, so that no name is found inside a link that an earlier entry made.
std::string messageWithItems(const std::string& message, const Value& entries) {
  struct Piece {
    std::string plain;
    std::string linkAfter;
  };
  std::vector<Piece> pieces{{message, ""}};
  for (const Value& entry : entries) {
    // The message has been through the same replacement, so a name that contains the word is still
    // found in it.
    const std::string name = withoutHref(entry["showName"].toString());
    const auto prefix = linkPrefix(entry);
    const auto piece = std::ranges::find_if(pieces, [&](const Piece& each) { return contains(each.plain, name); });
    // An empty name would be found at the start of a piece and make a link with no text.
    if (name.empty() || !prefix || piece == pieces.end()) continue;
    const size_t at = piece->plain.find(name);
    // With the message "see Axe now" and the name "Axe", the piece splits into "see " with the
    // link after it and " now" with none. A second entry of that name searches the plain parts
    // again and so links the next occurrence, if there is one.
    Piece front{piece->plain.substr(0, at), entryLink(entry, *prefix, name)};
    // The rest has to be cut before the insertion, which invalidates the iterator.
    piece->plain.erase(0, at + name.size());
    pieces.insert(piece, std::move(front));
  }
  std::string html;
  for (const Piece& piece : pieces) html += escapePlayerMessage(piece.plain) + piece.linkAfter;
  return html;
}

std::optional<std::string> messageHtml(const std::string& text) {
  if (const size_t mark = text.find(kItemListMark); mark != std::string::npos) {
    return messageWithItems(withoutHref(text.substr(0, mark)),
                            Json::parse(text.substr(mark + kItemListMark.size())).valueOr());
  }
  // The length counts UTF-16 units, so most emoji count as two. A text of 150 units passes; 151
  // gives no line.
  if (utf16Length(text) > kLongestMessage) return std::nullopt;
  return escapePlayerMessage(withoutHref(text));
}

std::string titlesOf(int uid) {
  const auto honour = [](uint32_t text) {
    return textAddColor(concat("[", Lan::t(text), "]"), ColorManager::HTML_COLOR_YELLOW);
  };
  const UserDataManager& player = UserDataManager::getInstance();
  std::string titles;
  // The two champion titles exclude each other, and the first wins if both ids are the same
  // player. The flower king's title and the sword-trial title are added to either.
  if (uid == player.kfz_champion_uid) {
    titles = honour(kTextChampion);
  } else if (uid == player.kfz_champion_uid_2) {
    titles = honour(kTextSecondChampion);
  }
  if (uid == ChatData::sendFlowerID) titles += honour(kTextFlowerKing);
  return titles + ChatData::userTitle(uid);
}

std::string senderHtml(const ChatRecord& record) {
  // The id decides the form: 0 is the system's name without a link, a negative id gets a link but
  // no titles or label, and a positive one gets all three.
  if (record.user_id == 0) return concat("<u>", Lan::t(kTextSystemName), "</u>");
  const std::string name = escapePlayerName(record.nick_name);
  const std::string link = concat("<u><a href=\"event:@user:", name, "|", record.user_id, "\">", name, "</a></u>");
  if (record.user_id < 0) return link;
  const std::string label =
      record.label_name.empty()
          ? ""
          : textAddColor("&lt;" + escapePlayerName(record.label_name) + "&gt;", ColorManager::HTML_COLOR_CYAN);
  return titlesOf(record.user_id) + label + link;
}

const char* worldColor(const std::string& label, const char* usual) {
  // The first match wins, so a label that holds both the yellow and the green text turns yellow.
  if (contains(label, Lan::t(kTextYellowLabel))) return "#FFFF00";
  if (contains(label, Lan::t(kTextGreenLabel))) return "#1EFB92";
  return contains(label, "[GM]") ? "#ff5577" : usual;
}

template <class Numbers>
std::string inBase36(const Numbers& numbers) {
  std::vector<std::string> digits;
  for (const int number : numbers) digits.push_back(formatRadix(number, kLinkRadix));
  return join(digits, ",");
}

std::vector<int> readNumbers(const std::string& list, int radix) {
  std::vector<int> numbers;
  for (const std::string& digits : split(list, ",")) {
    // An unreadable number becomes 0 and is not skipped, so the numbers after it keep their
    // positions. For gems the position is the hole.
    numbers.push_back(static_cast<int>(parseLeadingInt(digits, radix).value_or(0)));
  }
  return numbers;
}

}  // namespace

std::optional<std::string> ChatText::playerLine(ChatChannel channel, const ChatRecord& record, bool isOwnEcho) {
  const auto message = messageHtml(record.chat_con);
  if (!message) return std::nullopt;

  const ChannelLook& look = kChannels[static_cast<int>(channel)];
  const std::string name = Lan::t(look.name);
  std::string head;
  if (channel != ChatChannel::Private) {
    head = name + senderHtml(record) + "：";
  } else if (isOwnEcho) {
    head = Lan::t(kTextWhisperTo, name, escapePlayerName(record.nick_name));
  } else {
    head = Lan::t(kTextWhisperFrom, name, senderHtml(record));
  }
  const char* color = channel == ChatChannel::World ? worldColor(record.label_name, look.color) : look.color;
  return RTools::formatHtmlText(RTools::changeToHtmlTxt(head + *message), color);
}

std::string ChatText::itemLink(int id, int refineID, const MatterTb::Gems& gems, const std::vector<int>& washIds,
                               int suffix) {
  // For example, id 37, refine 5, no washes and suffix 0 give "{i|11|5|", the gems, and then
  // "||0}". An empty list still keeps its place between the bars.
  return concat("{i|", formatRadix(id, kLinkRadix), "|", formatRadix(refineID, kLinkRadix), "|", inBase36(gems), "|",
                inBase36(washIds), "|", formatRadix(suffix, kLinkRadix), "}");
}

Ref<MatterTb> ChatText::linkedItem(const std::string& fields, int listRadix) {
  enum Field { kId, kRefine, kGems, kWashes, kSet, kFieldCount };
  std::vector<std::string> field = split(fields, "|");
  const auto item = getTb<MatterTb>(toInt(field[kId]));
  // A link that holds nothing but the id gives the item without refinement, gems or washes
  // applied.
  if (!item || field.size() == 1) return item;

  // A link may end early. The fields it lacks become empty strings, and an empty wash or set field
  // leaves that part of the item as it is.
  field.resize(kFieldCount);
  item->updateRefine(toInt(field[kRefine]));
  std::vector<int> gems = readNumbers(field[kGems], listRadix);
  // The list is cut or filled up with closed holes to the item's own number of holes, so the copy
  // below cannot run past them.
  gems.resize(item->gems.size(), MatterTb::kClosedHole);
  std::ranges::copy(gems, item->gems.begin());
  if (!field[kWashes].empty()) item->updateXilian(readNumbers(field[kWashes], listRadix));
  if (!field[kSet].empty()) item->suffix = toInt(field[kSet]);
  return item;
}
