// Reads a whole movie file, plain or zlib-compressed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/movie/format/Document.h"

namespace Movie {

// With symbol names, only the pictures that those symbols show are decoded; the others are left coded for
// `decodeLater`. Without, all are, and a damaged one refuses the file.
Result<Document> readDocument(ByteView file, const std::vector<std::string>& shownFirst = {});

// The bytes of the font file exported as `symbol`, where they lie inside a plain movie file, so that the font can be
// used in place; nothing for a compressed or damaged file, or one without that font.
std::optional<ByteView> findFontFile(ByteView file, const std::string& symbol);

// A picture left coded. Null, with the reason in `error`, when it is damaged or would pass the file's limit.
QImage decodeLater(Document& document, int position, std::string& error);

}  // namespace Movie
