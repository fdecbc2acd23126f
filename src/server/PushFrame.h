// One frame of the push socket, read: a chat line or notice, a chat error, or another frame the client ignores.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/Bytes.h"
#include "platform/data/Value.h"

struct PushFrame {
  static constexpr uint8_t CMD_BACK_CHAT = 130;
  static constexpr uint8_t COM_BACK_ERROR_COM = 153;
  static constexpr uint8_t COM_BACK_CHAT_ERROR_TYPE = 3;
  static constexpr std::size_t kTextFieldSize = 20;

  struct Message {
    uint32_t senderId = 0;
    uint8_t sex = 0;
    std::string name;
    std::string label;
    uint8_t channel = 0;
    uint32_t level = 0;
    Value payload;  // Always an object or a list.
  };

  // Empty for a frame that is shorter than its fields.
  static std::optional<PushFrame> read(ByteView frame);

  uint8_t command = 0;
  uint8_t type = 0;
  std::optional<Message> message;     // A chat frame whose text is a JSON object or list.
  std::optional<uint32_t> chatError;  // The error frame of a chat line.
};
