// Bytes and text in forms that survive an address or a text protocol.
#pragma once

#include <optional>
#include <utility>

#include "platform/data/Bytes.h"

// Everything but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);

// The fields of a query or a posted form, in order.
using Form = std::vector<std::pair<std::string, std::string>>;
std::string encodeForm(const Form& fields);
Form decodeForm(std::string_view text);
// Adds the fields to the address after "?" or "&", whichever it needs.
std::string withQuery(std::string_view url, const Form& fields);

std::string encodeBase64(ByteView bytes);
std::optional<Bytes> decodeBase64(std::string_view text);

std::string encodeHex(ByteView bytes);  // Lower case.
std::optional<Bytes> decodeHex(std::string_view text);
