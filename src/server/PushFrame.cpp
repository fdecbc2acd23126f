/*
 * Reads a little-endian frame field by field; each read moves the reader on, so the reads must
 * keep the order of the bytes.
 */
#include "server/PushFrame.h"

#include "platform/data/ByteReader.h"
#include "platform/data/Json.h"

namespace {

// Going through c_str() cuts the fixed-size field at its first zero byte, so padding stays out of
// the text.
std::string readFixedText(ByteReader& reader) { return reader.text(PushFrame::kTextFieldSize).c_str(); }

}  // namespace

std::optional<PushFrame> PushFrame::read(ByteView bytes) {
  ByteReader reader(bytes, Endian::Little);
  PushFrame frame;
  try {
    reader.skip(sizeof(uint32_t));
    frame.command = reader.u8();
    frame.type = reader.u8();
    if (frame.command == CMD_BACK_CHAT) {
      Message message;
      message.senderId = reader.u32();
      message.sex = reader.u8();
      message.name = readFixedText(reader);
      message.label = readFixedText(reader);
      message.channel = reader.u8();
      message.level = reader.u32();
      message.payload = Json::parseLenient(reader.utf()).valueOr();
      // A payload that is a bare number or string leaves `message` empty, but the frame itself is
      // still returned.
      if (message.payload.isContainer()) frame.message = std::move(message);
    }
    if (frame.command == COM_BACK_ERROR_COM && frame.type == COM_BACK_CHAT_ERROR_TYPE) frame.chatError = reader.u32();
  } catch (const DecodeError&) {
    return std::nullopt;
  }
  return frame;
}
