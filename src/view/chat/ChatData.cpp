/*
 * Takes in chat records, voice lines and server commands, decides which of them the player gets,
 * and keeps the bounded lists that refill the window. A player's line passes from receiveMess() or
 * addTalk() through channelOf() and admit() to store(), which files it and hands it to ChatBox if
 * its channel is on show. Commands branch off to runCommand(), where notices become rolling text,
 * stored lines or both. ChatBox calls back through setCurrShowChannel(), which keeps the shown
 * channel here in step with the window's.
 */
#include "view/chat/ChatData.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "view/chat/ChatBox.h"
#include "view/chat/ChatText.h"
#include "view/chat/MainChatBox.h"
#include "view/chat/window/Blacklist.h"

namespace {

constexpr size_t kMostLines = 45;
constexpr size_t kMostSystemLines = 40;
// Must stay below both limits, since a cut removes this many lines after the first: the 46th line
// of a channel leaves 16, the 41st system line leaves 11.
constexpr int kLinesPerCut = 30;
constexpr const char* kSystemColor = ColorManager::HTML_COLOR_ORANGE;
constexpr char kAtOnceMark[] = "@BY";

constexpr uint32_t kTextWelcome = 12010;
constexpr uint32_t kTextNoticeHead = 12023;
constexpr uint32_t kTextSystemHead = 12024;

struct Title {
  uint32_t text;
  const char* color;
};
// By group, from 1.
constexpr Title kSwordTitles[] = {{12018, "#946647"}, {12019, "#aaa5a1"}, {12020, "#95bcfd"},
                                  {12021, "#ffdf4d"}, {12034, "#f66721"}, {12022, "#f66721"}};

// The same words head chat records and the targets of voice lines. Another word gives no channel,
// and the callers drop the line.
std::optional<ChatChannel> channelOf(std::string_view word) {
  if (word == "world") return ChatChannel::World;
  if (word == "tongmeng") return ChatChannel::Alliance;
  if (word == "private") return ChatChannel::Private;
  return std::nullopt;
}

// The first line always stays. True when the list was cut.
bool addBounded(ChatData::Lines& lines, const Ref<ChatItem>& line, size_t most) {
  lines.push_back(line);
  if (lines.size() <= most) return false;
  lines.erase(lines.begin() + 1, lines.begin() + 1 + kLinesPerCut);
  return true;
}

std::string systemHtml(const std::string& markup) {
  return RTools::formatHtmlText(RTools::changeToHtmlTxt(markup), kSystemColor);
}

}  // namespace

// The welcome line stands first, so the cuts and the reset at a change of player leave it in
// place.
ChatData::ChatData() : systemLines_{make<ChatItem>(RTools::formatHtmlText(Lan::t(kTextWelcome), "#ff6803"))} {}

std::string ChatData::userTitle(int uid) {
  for (const Value& holder : huashan) {
    if (holder["uid"].toInt() != uid) continue;
    const int group = holder["group"].toInt();
    // Group 5 reads index 4, which is text 12034. A group outside 1 to 6 gives no title.
    if (group < 1 || group > std::ssize(kSwordTitles)) return "";
    return RTools::textAddColor(Lan::t(kSwordTitles[group - 1].text), kSwordTitles[group - 1].color);
  }
  return "";
}

void ChatData::onLogin(const Value& answer) {
  huashan = answer["huashan"];
  sendFlowerID = answer["flower_king"].toInt();

  // The new player's id and sid must be set by now. The first login has no former owner, and the
  // same owner coming back keeps the lines; only a change of owner goes on to clear them.
  const std::string former = std::exchange(owner_, concat(playerId(), "@", UserDataManager::getInstance().sid));
  if (former.empty() || former == owner_) return;
  // Emptied before ChatBox::reset(), whose last step asks for the shown lines again.
  for (Lines& lines : lists_) lines.clear();
  systemLines_.resize(1);
  nameToIdDic.clear();
  Blacklist::getInstance().into();
  ChatBox::getInstance().reset();
  MainChatBox::getInstance().addHtml("");
}

void ChatData::receiveMess(const Value& record, bool isDisplayForSelf) {
  if (record["cmd"].toBool()) return runCommand(record);

  const ChatRecord said{record["user_id"].toInt(), record["nick_name"].toString(), record["label_name"].toString(),
                        record["chat_con"].toString()};
  // Learnt even from a record that is then not shown, so that ChatBox can write to its sender
  // without asking the server for the id.
  if (!said.nick_name.empty() && said.user_id != 0) nameToIdDic[said.nick_name] = said.user_id;

  const auto channel = channelOf(record["chat_type"].toString());
  if (!channel) return;
  const auto html = ChatText::playerLine(*channel, said, isDisplayForSelf);
  // The html is tested first because admit() also counts unread private messages, and a record
  // that gives no line must not count.
  if (html && admit(*channel, said, isDisplayForSelf)) store(*channel, make<ChatItem>(*html));
}

// Goes to the window without being stored, so a later refill drops it.
void ChatData::receiveSysMsg(const std::string& text, bool isNeedChannelName) {
  const std::string head = isNeedChannelName ? RTools::textAddColor(Lan::t(kTextSystemHead), kSystemColor) : "";
  ChatBox::getInstance().appendSys(head + systemHtml(text));
}

// "tongmeng|57" is kept only if 57 is the player's own alliance, and "private|301" only by player
// 301 and the speaker. Without extra information the line belongs to the world channel.
void ChatData::addTalk(const TalkChatData& talk) {
  const auto place = split(talk.extraInfo.empty() ? "world" : talk.extraInfo, "|");
  const auto channel = channelOf(place[0]);
  const int addressee = place.size() > 1 ? toInt(place[1]) : 0;
  const bool isOwn = talk.userID == playerId();
  if (!channel) return;
  if (channel == ChatChannel::Private && !isOwn && addressee != playerId()) return;
  if (channel == ChatChannel::Alliance && addressee != UserDataManager::getInstance().alliance) return;

  const ChatRecord speaker = talk.getObj();
  if (!admit(*channel, speaker, isOwn)) return;
  store(*channel, make<ChatItem>(ChatText::playerLine(*channel, speaker, isOwn).value(), talk));
}

void ChatData::setCurrShowChannel(ChatChannel channel) {
  shownChannel_ = channel;
  ChatBox::getInstance().flushWithArray(lines(channel));
}

int ChatData::idOf(const std::string& name) const {
  const auto found = nameToIdDic.find(name);
  return found == nameToIdDic.end() ? 0 : found->second;
}

// "notice_both" both rolls and makes a line, "notice_alert" only rolls, and the other three named
// commands only make a line. An unknown command shows its "text" field in the window, unstored.
void ChatData::runCommand(const Value& record) {
  const std::string command = record["cmd"].toString();
  const std::string content = record["content"].toString();
  const bool rolls = command == "notice_both" || command == "notice_alert";
  const bool makesLine =
      command == "notice_both" || command == "notice_chat" || command == "multi_tm_logic" || command == "camp_battle";
  if (rolls) ChatBox::notice(replaceAll(content, kAtOnceMark, ""));
  if (makesLine) addNotice(content);
  if (!rolls && !makesLine) ChatBox::getInstance().append(make<ChatItem>(record["text"].toString()));
}

void ChatData::addNotice(const std::string& content) {
  // The mark is cut from the line alone; `content` keeps it for the test below. That test leaves
  // out the world channel because store() has already appended the line there.
  const auto line = make<ChatItem>(systemHtml(Lan::t(kTextNoticeHead) + replaceAll(content, kAtOnceMark, "")));
  store(ChatChannel::World, line);
  ChatBox& window = ChatBox::getInstance();
  // A marked notice breaks into the other channels too.
  if (contains(content, kAtOnceMark) && shownChannel_ != ChatChannel::World) window.append(line);
  if (addBounded(systemLines_, line, kMostSystemLines)) window.flushWithArray(systemLines_);
}

// Call it once for each line: an incoming private message raises its sender's unread count here.
// The blacklist is applied to world lines only, and the system, with id 0, passes it.
bool ChatData::admit(ChatChannel channel, const ChatRecord& sender, bool isOwn) {
  if (channel == ChatChannel::World) return sender.user_id == 0 || !Blacklist::getInstance().isUser(sender.user_id);
  if (channel == ChatChannel::Private && !isOwn) {
    ChatBox::getInstance().privatelyAddUser(sender.nick_name, sender.user_id);
  }
  return true;
}

// An alliance or private line is filed twice, in its own list and in the world's, which shows
// everything. While Alliance is on show, a private line is therefore kept but not appended. Filing
// comes before append(), so a refill set off there already includes the line.
void ChatData::store(ChatChannel channel, const Ref<ChatItem>& line) {
  if (channel != ChatChannel::World) addBounded(list(channel), line, kMostLines);
  addBounded(list(ChatChannel::World), line, kMostLines);
  if (shownChannel_ != ChatChannel::World && shownChannel_ != channel) return;

  ChatBox& window = ChatBox::getInstance();
  window.append(line);
  if (!window.isOpen()) MainChatBox::getInstance().update(*line);
}
