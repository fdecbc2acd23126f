/*
 * Converts text and bytes to percent, form, Base64 and hexadecimal notation and back. The form
 * functions build on the percent ones, and percentDecode() on decodeHex(). Percent decoding keeps
 * what it cannot read, whereas decodeBase64() and decodeHex() return nullopt for malformed input.
 */
#include "platform/data/Encoding.h"

#include "platform/data/QtBridge.h"
#include "platform/data/Strings.h"

std::string percentEncode(std::string_view text) { return toQByteArray(text).toPercentEncoding().toStdString(); }

std::string percentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto escaped = text[i] == '%' ? decodeHex(text.substr(i + 1, 2)) : std::nullopt;
    // A "%" at the very end gives an empty but successful result, and the second test keeps that
    // "%" in the text. "%4" and "%zz" fail to decode and stay as they are.
    if (escaped && !escaped->empty()) {
      decoded += asText(*escaped);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

std::string encodeForm(const Form& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(percentEncode(name) + "=" + percentEncode(value));
  return join(pairs, "&");
}

Form decodeForm(std::string_view text) {
  Form fields;
  // Plus signs become spaces before percent decoding, so that an encoded "%2B" still ends up as a
  // plus.
  for (const std::string& pair : split(replaceAll(text, "+", " "), "&")) {
    if (pair.empty()) continue;
    const auto equals = pair.find('=');
    // Only the first "=" separates: "a=b=c" gives the value "b=c", and a lone "a" gets an empty
    // one.
    fields.emplace_back(percentDecode(pair.substr(0, equals)),
                        equals == std::string::npos ? "" : percentDecode(pair.substr(equals + 1)));
  }
  return fields;
}

std::string withQuery(std::string_view url, const Form& fields) {
  if (fields.empty()) return std::string(url);
  const bool open = url.ends_with('?') || url.ends_with('&');
  return concat(url, open ? "" : contains(url, "?") ? "&" : "?", encodeForm(fields));
}

std::string encodeBase64(ByteView bytes) { return toQByteArray(bytes).toBase64().toStdString(); }

std::optional<Bytes> decodeBase64(std::string_view text) {
  const auto result = QByteArray::fromBase64Encoding(toQByteArray(text), QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return fromQByteArray(result.decoded);
}

std::string encodeHex(ByteView bytes) { return toQByteArray(bytes).toHex().toStdString(); }

std::optional<Bytes> decodeHex(std::string_view text) {
  // Checked here because QByteArray::fromHex() skips invalid characters instead of failing. Empty
  // text passes and gives empty bytes.
  if (text.size() % 2 != 0 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
    return std::nullopt;
  }
  return fromQByteArray(QByteArray::fromHex(toQByteArray(text)));
}
