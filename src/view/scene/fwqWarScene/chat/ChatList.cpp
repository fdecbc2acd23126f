/*
 * Turns chat records into escaped html and stacks the resulting ItemChat rows by a running height.
 * append builds a player's line with lineHtml, which sends the titles through keepColours, and
 * passes it to addHtml; ready html, such as a local notice, goes to addHtml directly. The owner
 * reads chatHeight after an addition to resize its scroller.
 */
#include "view/scene/fwqWarScene/chat/ChatList.h"

#include <regex>

#include "platform/data/Strings.h"
#include "ui/text/RTextField.h"
#include "view/scene/fwqWarScene/chat/ItemChat.h"

namespace {

constexpr uint32_t kLineColor = 0xEEEEBD;
constexpr double kLineSize = 28;

}  // namespace

std::string ChatList::keepColours(const std::string& html) {
  // Everything is escaped, then the colour tags that the titles are made of come back; nothing else does.
  static const std::regex open(R"(&lt;font color=(&apos;|&quot;)(#[0-9A-Fa-f]{6})(&apos;|&quot;)&gt;)");
  static const std::regex close("&lt;/font&gt;");
  // The opening tag is rewritten with single quotes whichever kind it came with, and keeps nothing
  // but the six-digit colour.
  std::string text = std::regex_replace(escapeHtml(html), open, "<font color='$2'>");
  text = std::regex_replace(text, close, "</font>");
  // A closing tag without its opening would end another colour: keep them paired.
  const auto count = [&](const std::string& what) {
    size_t found = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
    return found;
  };
  // Surplus closings go from the end, 7 being the length of the tag: one opening with three
  // closings loses the last two.
  for (size_t extra = count("</font>"), opened = count("<font "); extra > opened; --extra) {
    text.erase(text.rfind("</font>"), 7);
  }
  for (size_t opened = count("<font "), closed = count("</font>"); opened > closed; ++closed) text += "</font>";
  return text;
}

// A level of 35 and a power of 1200000 give the link "35|1200000", which the chat window splits
// again when the name is tapped.
std::string ChatList::lineHtml(const Value& record) {
  // The link carries two numbers, read as such, so that no text of the sender's reaches it.
  const std::string link = concat(record["user_level"].toInt(), "|", static_cast<int64_t>(record["power"].toNumber()));
  return concat("<font color='#10fec4'>[", escapeHtml(record["serverName"].toString()), "]</font> ",
                keepColours(record["user_title"].toString()), keepColours(record["war_title"].toString()),
                keepColours(record["flower_title"].toString()), " <u><a href='event:", link, "'>",
                escapeHtml(record["nick_name"].toString()), "</a> </u>: ", escapeHtml(record["chat_con"].toString()));
}

ChatList::ChatList(std::function<void(const std::string&)> onLink) : RSprite(true), onLink_(std::move(onLink)) {}

void ChatList::append(const Value& record) {
  if (!record.isObject()) return;
  addHtml(lineHtml(record));
}

void ChatList::addHtml(const std::string& html) {
  TextFormat format = RTextField::getFormat(kLineSize);
  format.color = kLineColor;
  const auto item = addAt<ItemChat>({0, height_ + kGap}, html, format, onLink_);
  // The share is stored with the row, so that removal takes off exactly what was added. A text 34
  // high has a share of 44: the first row stands at 10 and the second at 54.
  const double share = item->textHeight() + kGap;
  height_ += share;
  lines_.push_back({item, share});
  if (static_cast<int>(lines_.size()) <= kMostLines) return;
  // Copied before the pop, which would leave a reference dangling; the copy also keeps the row
  // alive until it is disposed of and removed.
  const Line oldest = lines_.front();
  lines_.pop_front();
  oldest.item->dispose();
  oldest.item->removeFromParent();
  height_ -= oldest.share;
  for (const Line& line : lines_) line.item->setY(line.item->y() - oldest.share);
}
