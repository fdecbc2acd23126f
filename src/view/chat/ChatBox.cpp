/*
 * Drives the chat window: which channel shows, what is sent and by which route, and which lines
 * appear. Text goes from the input field through send(), which filters and checks it and hands it
 * to PHPServer for the alliance or to the socket for world and private chat. Lines come the other
 * way: ChatData keeps them and calls append() or flushWithArray(), so a change of channel here
 * ends in a refill from there. The channel, the partner and the time of the last send are the
 * state these paths share.
 */
#include "view/chat/ChatBox.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "platform/base/Loop.h"
#include "platform/display/Stage.h"
#include "server/NetSocket.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/OwnSheet.h"
#include "ui/text/PInputText.h"
#include "view/chat/ChatData.h"
#include "view/chat/ChatText.h"
#include "view/chat/MainChatBox.h"
#include "view/chat/RollShow.h"
#include "view/chat/filter/CheckFilterWords.h"
#include "view/chat/filter/WordFilter.h"
#include "view/chat/window/Blacklist.h"
#include "view/chat/window/ChatLinks.h"
#include "view/chat/window/ChatShow.h"
#include "view/chat/window/VoiceRecorder.h"

namespace {

// Counted in UTF-16 units: 80 pass, 81 are refused.
constexpr int kLongestMessage = 80;
constexpr int kFirstLevel = 10;
constexpr auto kSendGap = 4s;
constexpr auto kItemGap = 3s;
constexpr int kAppendsPerRefill = 50;
constexpr char kHiddenModeCode[] = "4207915novaQuietPathFlags";  // Never leaves the device.

// Account statuses.
constexpr int kMuted = 3;
constexpr int kStaff = 4;

constexpr uint32_t kTextLevelTooLow = 1219;
constexpr uint32_t kTextVoiceOffline = 1244;
constexpr uint32_t kTextVoiceTooSoon = 1248;
constexpr uint32_t kTextPrompt = 12000;
constexpr uint32_t kTextNoSuchPlayer = 12002;
constexpr uint32_t kTextLocalHead = 12003;
constexpr uint32_t kTextNoPartner = 12004;
constexpr uint32_t kTextItemTooSoon = 12005;
constexpr uint32_t kTextItemPosted = 12006;
constexpr uint32_t kTextTooLong = 12007;
constexpr uint32_t kTextMuted = 12008;
constexpr uint32_t kTextTooSoon = 12009;

// Something must stand between the braces: "{}" is ordinary text.
bool isItemLink(const std::string& text) { return text.size() > 2 && text.starts_with('{') && text.ends_with('}'); }

// Nothing to send: the prompt, or nothing but spaces. Staff may send even that.
bool hasNothingToSend(const std::string& text) { return text == Lan::t(kTextPrompt) || RTools::trim(text).empty(); }
bool isStaff() { return UserDataManager::getInstance().userStatus == kStaff; }

}  // namespace

ChatBox::ChatBox() : RSprite(true), recorder_(make<VoiceRecorder>()) {
  // Opened over the bars, it stands over the scene only while it is open: its back takes it away.
  OwnSheet::declare(*this);
  frame_ = add<ChatShow>(ChatShow::Handlers{
      .send = [this] { send(); },
      .sendable = [](const std::string& text) { return isStaff() || !hasNothingToSend(text); },
      .back = [this] { close(); },
      .voicePressed = [this] { pressVoiceButton(); },
      .channelTapped = [this](ChatChannel channel) { channelHandle(channel); },
      .partnerTapped = [this](const ChatPartner& partner) { privatelyUser(partner.userName, partner.userID); },
  });
  addChild(Blacklist::getInstance());
  on(TextField::kLink, [](const std::string& link) { followChatLink(link); });
}

// The window must be on its host before the channel is set: flushWithArray() gives lines only to
// an open window, so the other order would open it empty. The refresh is forced because World may
// already be the current channel.
void ChatBox::show(Sprite& host) {
  host.addChild(this);
  frame_->showVoiceButton(ConfigManager::talkChat != nullptr);
  frame_->showSendable();
  channelHandle(ChatChannel::World, true);
}

void ChatBox::close() {
  // Only the window's own input gives up the focus; another field keeps it.
  if (frame_->input().hasFocus()) Stage::get().setFocus(nullptr);
  removeFromParent();
}

// Closing comes first, so the refill at the end builds no lines. With the time of the last send
// forgotten, the next player does not inherit a running gap.
void ChatBox::reset() {
  close();
  partner_ = {};
  lastSend_.reset();
  frame_->partners().clear();
  frame_->input().setText("");
  channelHandle(ChatChannel::World, true);
}

void ChatBox::channelHandle(ChatChannel channel, bool refresh) {
  if (channel == channel_ && !refresh) return;
  PartnerBar& partners = frame_->partners();
  if (channel == ChatChannel::Private) {
    // With no partner chosen, the first in the bar is taken. If the bar has none either, the mark
    // goes back to the channel that still shows, and nothing else changes.
    if (partner_.userName.empty()) partner_ = partners.first();
    if (partner_.userName.empty()) {
      frame_->showChannel(channel_);
      RAlert::forceShow(Lan::t(kTextNoPartner));
      return;
    }
    partners.select(partner_);
  } else {
    partners.unmarkAll();
  }
  channel_ = channel;
  partners.setCounting(channel == ChatChannel::World);
  frame_->showChannel(channel);
  ChatData::getInstance().setCurrShowChannel(channel);
}

void ChatBox::privatelyUser(const std::string& name, int uid) {
  partner_ = {name, uid};
  // Forced, because the partner can change while the channel stays Private.
  channelHandle(ChatChannel::Private, true);
}

void ChatBox::privatelyAddUser(const std::string& name, int uid) { frame_->partners().addUser({name, uid}, 1); }

// The link is written into the input and takes the ordinary way through send(). The gap is tested
// before that, so an item refused here leaves the unsent text alone.
void ChatBox::showItem(int id, const std::string& name, int refineID, const std::optional<MatterTb::Gems>& gem,
                       const std::vector<int>& xilianIdList, int suffix) {
  if (sentWithin(kItemGap)) {
    RAlert::forceShow(Lan::t(kTextItemTooSoon));
    return;
  }
  // An item without gem data still gets a full set in its link, with each hole marked closed.
  MatterTb::Gems noGems;
  noGems.fill(MatterTb::kClosedHole);
  frame_->input().setText(ChatText::itemLink(id, refineID, gem.value_or(noGems), xilianIdList, suffix));
  send([name] { RAlert::floatMsg(Lan::t(kTextItemPosted, name)); });
}

void ChatBox::publicChat(const std::string& text) {
  NetSocket::getNetSocket().sendChatMassgae({.txt = text, .facesAsLists = true});
}

void ChatBox::notice(const std::string& text) { RollShow::getInstance().add(RTools::changeToHtmlTxt(text)); }

// The count starts at one less than the lines of the last refill, and the test reads it before
// adding. After a refill of 45 lines, seven appends read 44 to 50, and the eighth reads 51 and
// asks for a new refill, which resets the count through flushWithArray(). The refill brings back
// only what ChatData holds. MainChatBox gets the line whether the window is open or not.
void ChatBox::append(const Ref<ChatItem>& line) {
  if (isOpen()) frame_->addLine(line);
  // Appended lines pile up in the window; the store's lists are bounded.
  if (appended_++ > kAppendsPerRefill) ChatData::getInstance().setCurrShowChannel(channel_);
  MainChatBox::getInstance().addHtml(line->txtMsg());
}

void ChatBox::appendSys(const std::string& html) { append(make<ChatItem>(html)); }

// Bypasses both the store and the append count, so the line lasts only until the next refill.
void ChatBox::appendLocalSys(const std::string& text) {
  if (!isOpen()) return;
  const std::string markup = Lan::t(kTextLocalHead) + RTools::textAddColor(text, ColorManager::HTML_COLOR_RED);
  frame_->addLine(make<ChatItem>(RTools::formatHtmlText(RTools::changeToHtmlTxt(markup), "#ff6803")));
}

void ChatBox::flushWithArray(const std::vector<Ref<ChatItem>>& lines) {
  appended_ = static_cast<int>(lines.size()) - 1;
  // A closed window builds no lines: it is refilled when it opens.
  frame_->setLines(isOpen() ? lines : std::vector<Ref<ChatItem>>());
}

void ChatBox::send(const Action& onSent) {
  std::string text = frame_->input().text();
  // An item link skips this replacement, which could break the codes inside it.
  if (!isItemLink(text)) text = WordFilter::instance().replace(text);
  // Staff skip the checks, the second filter and the time stamp, so the gaps do not hold them
  // back.
  if (!isStaff()) {
    if (!maySend(text)) return;
    lastSend_ = Loop::elapsed();
    text = CheckFilterWords::filterWord(text);
  }

  const bool isPrivate = channel_ == ChatChannel::Private;
  // A partner without a known id must be looked up first. The input is still full here, because
  // the second pass through send() reads the text from it again.
  if (isPrivate && ChatData::getInstance().idOf(partner_.userName) == 0) return findPartnerAndSend(onSent);

  frame_->input().setText("");
  if (channel_ == ChatChannel::Alliance) {
    PHPServer::getInstance().sendData("AllianceService.memberChat", {playerId(), text});
  } else {
    frame_->focusInput();
    const OutgoingChatLine line{.txt = text, .privateName = isPrivate ? partner_.userName : ""};
    // If the socket does not take the line, onSent is not called. The alliance route calls it
    // without waiting for an answer.
    if (!NetSocket::getNetSocket().sendChatMassgae(line)) return;
  }
  if (onSent) onSent();
}

bool ChatBox::hasHiddenModeCode(const std::string& text) { return ::contains(text, kHiddenModeCode); }

bool ChatBox::maySend(const std::string& text) {
  if (hasNothingToSend(text) || hasHiddenModeCode(text)) return false;

  const UserDataManager& player = UserDataManager::getInstance();
  // The first refusal that applies is the one reported: a message both too long and too early gets
  // the notice about its length.
  const std::pair<bool, uint32_t> refusals[] = {
      {utf16Length(text) > kLongestMessage, kTextTooLong},
      {player.level < kFirstLevel, kTextLevelTooLow},
      {player.userStatus == kMuted, kTextMuted},
      {sentWithin(kSendGap), kTextTooSoon},
  };
  for (const auto& [applies, reason] : refusals) {
    if (!applies) continue;
    appendLocalSys(Lan::t(reason));
    return false;
  }
  return true;
}

// False before the first send. The limit itself no longer counts: exactly 4 s after a send, the 4
// s gap is over.
bool ChatBox::sentWithin(Duration time) const { return lastSend_ && Loop::elapsed() - *lastSend_ < time; }

void ChatBox::findPartnerAndSend(const Action& onSent) {
  // Nothing has gone out yet. Left in place, the time would make the second send() refuse the
  // message as too soon when the answer comes within the gap.
  lastSend_.reset();
  const auto found = [this, onSent, name = partner_.userName](const Value& id) {
    if (id.toInt() == 0) return appendLocalSys(Lan::t(kTextNoSuchPlayer));
    // Stored before sending again, so that send() finds the id and does not ask the server once
    // more.
    ChatData::getInstance().nameToIdDic[name] = id.toInt();
    // A private message must not go to whichever channel or partner the player has turned to since.
    if (channel_ == ChatChannel::Private && partner_.userName == name) send(onSent);
  };
  PHPServer::getInstance().sendData("ChatService.getIdByName", {partner_.userName}, {.success = found});
}

// The target strings have the form that ChatData::addTalk() splits: "private|301" names player 301
// as the addressee.
void ChatBox::pressVoiceButton() {
  if (!ConfigManager::talkChat || !ConfigManager::talkChat->isLogin()) return appendLocalSys(Lan::t(kTextVoiceOffline));
  if (recorder_->isLocked()) return appendLocalSys(Lan::t(kTextVoiceTooSoon));
  switch (channel_) {
    case ChatChannel::World: return recorder_->startTalk("world");
    case ChatChannel::Alliance:
      return recorder_->startTalk(concat("tongmeng|", UserDataManager::getInstance().alliance));
    case ChatChannel::Private: return recorder_->startTalk(concat("private|", partner_.userID));
  }
}
