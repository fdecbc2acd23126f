/*
 * Reads the bytes of a movie file into a Document. The header is checked and the body uncompressed
 * where needed; then one DocumentReader walks the tags, offering each to the timeline first and
 * taking definitions from the main timeline. Pictures are set aside in coded form during the walk
 * and decoded after it, in full or for named symbols, and decodeLater does the rest one at a time
 * out of the pixels left over. Damage is raised as DecodeError and caught at the entry points.
 */
#include "platform/movie/format/DocumentReader.h"

#include <map>
#include <set>

#include "platform/data/DecodeBudget.h"
#include "platform/data/Zlib.h"
#include "platform/movie/format/DrawingReader.h"
#include "platform/movie/format/ImageReader.h"
#include "platform/movie/format/Tag.h"
#include "platform/movie/format/TimelineReader.h"

namespace Movie {
namespace {

// Three letters of signature, one byte of version and four of size. The size counts these 8 bytes
// too, so a body of 100 bytes is declared as 108.
constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kLargestFile = 64 << 20;
// What is kept of a tag can be far larger than the tag, and a compressed file makes tags cheap.
constexpr int kMostTags = 1 << 20;
constexpr int64_t kMostShapeBytes = 8 << 20;
constexpr std::size_t kBytesPerCost = 64;

// Bits of the number that follows the box. The kHas bits say which optional fields are in the
// record and so decide where the later ones lie.
enum TextFlag {
  kHasFont = 1,
  kHasMaxChars = 2,
  kHasColor = 4,
  kReadOnly = 8,
  kPassword = 0x10,
  kMultiline = 0x20,
  kWordWrap = 0x40,
  kHasText = 0x80,
  kHtml = 0x200,
  kBorder = 0x800,
  kHasLayout = 0x2000,
  kAutoSize = 0x4000,
  kHasFontClass = 0x8000,
};

Text readText(RecordReader& input) {
  Text text{.box = input.rect()};
  const int flags = input.u16();
  // Fields that are not kept still have to be read past, or those after them would be read from
  // the wrong place.
  if (flags & kHasFont) input.skip(2);
  if (flags & kHasFontClass) input.zeroTerminatedText();
  if (flags & (kHasFont | kHasFontClass)) text.format.size = input.u16() / kUnitsPerPixel;
  if (flags & kHasColor) text.format.color = input.color(true).color;
  if (flags & kHasMaxChars) text.maxChars = input.u16();
  if (flags & kHasLayout) {
    const int align = input.u8();
    text.format.align = align == 1 ? TextAlign::Right : align == 2 ? TextAlign::Center : TextAlign::Left;
    input.skip(6);  // Margins and indent.
    text.format.leading = input.i16() / kUnitsPerPixel;
  }
  input.zeroTerminatedText();  // A script variable.
  if (flags & kHasText) text.content = input.zeroTerminatedText();
  text.html = flags & kHtml;
  text.wordWrap = flags & kWordWrap;
  text.multiline = flags & kMultiline;
  text.password = flags & kPassword;
  text.editable = !(flags & kReadOnly);
  text.autoSize = flags & kAutoSize;
  text.border = flags & kBorder;
  return text;
}

struct TagRecord {
  int tag = Tag::kEnd;
  ByteView content;
};

// The next tag of a timeline; an end tag at the end of the bytes.
TagRecord nextTag(RecordReader& input) {
  constexpr int kLongForm = 0x3F;
  if (input.atEnd()) return {};
  const int header = input.u16();
  const int tag = header >> 6;
  // The low 6 bits are the length and those above them the tag: 0x45 is tag 1 with 5 bytes. A
  // length of 63 says that the real one follows in 32 bits.
  return {tag, input.bytes((header & kLongForm) == kLongForm ? input.u32() : header & kLongForm)};
}

// The pictures that a character shows, by image id, in it and in all it holds.
void collectImageIds(const Character& character, std::set<int>& ids, std::set<const Character*>& seen) {
  // A character can stand on many frames and in several timelines; it is gone through once.
  if (!seen.insert(&character).second) return;
  if (const auto* picture = std::get_if<Picture>(&character.content)) ids.insert(picture->imageId);
  if (const auto* drawing = std::get_if<Drawing>(&character.content)) {
    for (const Path& path : drawing->paths) {
      const auto* fill = std::get_if<Fill>(&path.style);
      if (fill && fill->kind == Fill::Kind::Image) ids.insert(fill->imageId);
    }
  }
  if (const auto* timeline = std::get_if<Timeline>(&character.content)) {
    for (const Frame& frame : timeline->frames) {
      for (const auto& [depth, placement] : frame) {
        if (placement) collectImageIds(*placement->character, ids, seen);
      }
    }
  }
}

// A font file tag's id and the file it holds.
std::pair<int, ByteView> readFont(RecordReader& input) {
  const int id = input.u16();
  input.skip(1);               // Its style.
  input.zeroTerminatedText();  // Its name, which the font file holds too.
  return {id, input.rest()};
}

void readSymbolTable(RecordReader& input, std::map<std::string, int>& symbols) {
  for (int left = input.u16(); left > 0; --left) {
    const int id = input.u16();
    symbols[input.zeroTerminatedText()] = id;
  }
}

// Good for one read, which moves the document out at the end. The tag count runs on through nested
// timelines, so its limit holds for the file as a whole.
class DocumentReader {
 public:
  Document read(ByteView body, const std::vector<std::string>& shownFirst) {
    RecordReader input(body);
    document_.stage = input.rect();
    // Fixed point with 8 bits of fraction: 7680 is 30 frames a second.
    document_.frameRate = input.u16() / 256.0;
    document_.main = std::get<Timeline>(readTimeline(input, true).content);
    // After the last tag, because symbols may be named after the pictures they show.
    decodeImages(shownFirst);
    return std::move(document_);
  }

 private:
  Character readTimeline(RecordReader& input, bool isMain) {
    input.skip(2);  // The number of frames; they are counted instead.
    TimelineReader timeline(document_);
    for (TagRecord next = nextTag(input); next.tag != Tag::kEnd; next = nextTag(input)) {
      if (++tagCount_ > kMostTags) throw DecodeError("too many tags");
      RecordReader content(next.content);
      // Definitions inside a sprite are passed over, so this recursion goes one level deep.
      // Sprites still nest by placing one another.
      if (!timeline.read(next.tag, content) && isMain) readDefinition(next.tag, content);
    }
    return timeline.finish();
  }

  void readDefinition(int tag, RecordReader& input) {
    switch (tag) {
      case Tag::kShape: return defineDrawing(input, 1);
      case Tag::kShape2: return defineDrawing(input, 2);
      case Tag::kShape3: return defineDrawing(input, 3);
      case Tag::kShape4: return defineDrawing(input, 4);
      case Tag::kJpegTables: jpegTables_ = input.rest(); return;
      case Tag::kJpegBody:
      case Tag::kJpeg:
      case Tag::kJpegWithAlpha:
      case Tag::kJpegWithDeblocking:
      case Tag::kLossless:
      case Tag::kLosslessWithAlpha: return defineImage(tag, input);
      case Tag::kFontFile: return defineFont(input);
      case Tag::kWords: {
        const int id = input.u16();
        document_.wordsById[id] = input.zeroTerminatedText();
        return;
      }
      case Tag::kExports:
      case Tag::kSymbols: return readSymbols(input);
      case Tag::kSprite:
      case Tag::kTextField: {
        const int id = input.u16();
        // Taken before readText moves the reader on. A sprite's cost comes from its timeline
        // instead.
        const int64_t cost = costOf(input);
        return define(id, tag == Tag::kSprite ? readTimeline(input, false) : Character{readText(input), cost});
      }
      default: return;
    }
  }

  // Content of 640 bytes costs 1 + 640 / 64 = 11, and less than 64 bytes costs 1.
  static int64_t costOf(const RecordReader& input) { return 1 + input.remaining() / kBytesPerCost; }

  // The first definition of an id holds: timelines already point to it.
  void define(int id, Character character) {
    document_.characters.try_emplace(id, std::make_unique<Character>(std::move(character)));
  }

  void defineDrawing(RecordReader& input, int version) {
    // Counted before the shape is read, so that one over the limit is refused without being
    // unpacked.
    shapeBytes_ += input.remaining();
    if (shapeBytes_ > kMostShapeBytes) throw DecodeError("the shapes are too large");
    const int id = input.u16();
    const int64_t cost = costOf(input);
    define(id, {readDrawing(input, version), cost});
  }

  // Pictures are kept as they are coded until the whole file is read, and then decoded.
  void defineImage(int tag, RecordReader& input) {
    const int id = input.u16();
    // The position of the entry added next. The lists images and coded grow together, so one
    // position serves for both; an id defined first and third has positions 0 and 2.
    document_.imagesById[id].push_back(static_cast<int>(document_.images.size()));
    document_.images.emplace_back();
    if (tag == Tag::kJpegBody) {
      // Once joined with the tables it is marked as a JPEG whole in itself, and a later decoding
      // needs no tables.
      document_.coded.push_back({Tag::kJpeg, toBytes(toText(jpegTables_) + toText(input.rest()))});
    } else {
      document_.coded.push_back({tag, toBytes(input.rest())});
    }
    define(id, {Picture{id}});
  }

  // All of them, or only those that the named symbols show; the others wait until they are first shown.
  void decodeImages(const std::vector<std::string>& shownFirst) {
    // Without names, all are decoded now. Names that are not found are skipped, so a list of
    // nothing else decodes none.
    std::vector<bool> now(document_.images.size(), shownFirst.empty());
    std::set<int> ids;
    std::set<const Character*> seen;
    for (const std::string& name : shownFirst) {
      const auto symbol = document_.symbols.find(name);
      if (symbol == document_.symbols.end()) continue;
      const auto character = document_.characters.find(symbol->second);
      if (character != document_.characters.end()) collectImageIds(*character->second, ids, seen);
    }
    for (const int id : ids) {
      const auto positions = document_.imagesById.find(id);
      if (positions == document_.imagesById.end()) continue;
      for (const int position : positions->second) now[position] = true;
    }
    for (std::size_t position = 0; position < now.size(); ++position) {
      if (!now[position]) continue;
      document_.images[position] = images_.read(document_.coded[position]);
      // Frees the bytes and marks the picture as done for decodeLater.
      document_.coded[position] = {};
    }
    document_.pixelsLeft = images_.pixelsLeft();
  }

  void defineFont(RecordReader& input) {
    const auto [id, file] = readFont(input);
    // Copied, because an uncompressed body is gone once readDocument returns.
    document_.fonts[id] = toBytes(file);
  }

  void readSymbols(RecordReader& input) { readSymbolTable(input, document_.symbols); }

  Document document_;
  ImageReader images_;
  ByteView jpegTables_;
  int tagCount_ = 0;
  int64_t shapeBytes_ = 0;
};

}  // namespace

Result<Document> readDocument(ByteView file, const std::vector<std::string>& shownFirst) {
  return decodeOrFail([&] {
    ByteReader input(file, Endian::Little);
    const std::string signature = input.text(3);
    if (signature != "FWS" && signature != "CWS") throw DecodeError("not a plain or zlib-compressed movie file");
    input.skip(1);  // The format's version.
    const std::size_t size = input.u32();
    if (size < kHeaderSize || size > kLargestFile) throw DecodeError("the movie file has an impossible size");
    if (signature == "FWS") return DocumentReader().read(input.bytes(size - kHeaderSize), shownFirst);

    const auto body = Zlib::uncompressWhole(input.rest(), size);
    if (!body) throw DecodeError(body.error());
    return DocumentReader().read(*body, shownFirst);
  });
}

// Walks the top level of the file without decoding pictures or shapes and returns a view into
// `file`, which must stay alive while the font is used. Names and fonts are gathered up to the end
// tag, as either may come first.
std::optional<ByteView> findFontFile(ByteView file, const std::string& symbol) {
  try {
    ByteReader header(file, Endian::Little);
    if (header.text(3) != "FWS") return std::nullopt;
    header.skip(1);  // The format's version.
    const std::size_t size = header.u32();
    if (size < kHeaderSize || size > kLargestFile) return std::nullopt;
    RecordReader input(header.bytes(size - kHeaderSize));
    input.rect();
    input.skip(4);  // The frame rate and the number of frames.
    std::map<std::string, int> symbols;
    std::map<int, ByteView> fonts;
    for (TagRecord next = nextTag(input); next.tag != Tag::kEnd; next = nextTag(input)) {
      RecordReader content(next.content);
      if (next.tag == Tag::kFontFile) fonts.insert(readFont(content));
      if (next.tag == Tag::kExports || next.tag == Tag::kSymbols) readSymbolTable(content, symbols);
    }
    const auto named = symbols.find(symbol);
    if (named != symbols.end() && fonts.contains(named->second)) return fonts.at(named->second);
  } catch (const DecodeError&) {
  }
  return std::nullopt;
}

// Gives an empty image without an error when no coded bytes are left, as after an earlier call.
// The caller has to keep the result, since document.images is not changed here.
QImage decodeLater(Document& document, int position, std::string& error) {
  CodedImage& coded = document.coded.at(position);
  if (coded.content.empty()) return {};
  ImageReader images(document.pixelsLeft);
  auto image = decodeOrFail([&] { return images.read(coded); });
  // Before the result is looked at, so that a damaged picture is not tried again.
  coded = {};
  if (!image) {
    error = image.error();
    return {};
  }
  // A failed decoding leaves the budget as it was.
  document.pixelsLeft = images.pixelsLeft();
  return *std::move(image);
}

}  // namespace Movie
