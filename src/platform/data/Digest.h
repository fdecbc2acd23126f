// Digests, as lower-case hexadecimal text.
#pragma once

#include "platform/data/Bytes.h"

std::string md5Hex(ByteView bytes);
std::string sha1Hex(ByteView bytes);
// The text overloads hash the bytes as they stand, without a terminating zero.
inline std::string md5Hex(std::string_view text) { return md5Hex(asBytes(text)); }
inline std::string sha1Hex(std::string_view text) { return sha1Hex(asBytes(text)); }
