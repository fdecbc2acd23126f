// Reads a whole movie file, plain or zlib-compressed.
#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/Result.h"
#include "platform/movie/format/Document.h"

namespace Movie {

Result<Document> readDocument(ByteView file);

}  // namespace Movie
