/*
 * Writes a tree of art as an uncompressed SWF file. `MovieBuilder` walks the tree: `timeline` has
 * `define` turn each child into a numbered character, then writes frame by frame where the
 * characters stand. A child clip has a timeline of its own, yet all definitions go to one shared
 * list that precedes the root timeline, each after the characters it uses. `Writer` packs the
 * bytes and bit fields beneath all this.
 */
#include "formats/MovieWriter.h"

#include <QTransform>
#include <QtEndian>
#include <bit>
#include <utility>

#include "formats/Atlas.h"
#include "formats/Codecs.h"
#include "paint/Canvas.h"
#include "paint/Kinds.h"

namespace content {
namespace {

using Role = Art::Role;

constexpr int kTwips = 20;
constexpr int kFixedOne = 65536;

enum class Tag {
  End = 0,
  ShowFrame = 1,
  Shape = 2,

  Place = 26,
  Remove = 28,
  Bitmap = 36,
  TextField = 37,
  Clip = 39,
  Label = 43,
  Symbols = 76,
  Font = 91,
  Words = 1000  // The words drawn into a picture, which the client reads beside it.
};

// The width of the largest magnitude and a sign bit: 2000 needs 11 + 1 = 12. It is at least 2,
// because an edge record stores its width less 2.
int signedBits(std::initializer_list<int> values) {
  int bits = 2;
  for (const int value : values) bits = std::max(bits, int(std::bit_width(unsigned(std::abs(value)))) + 1);
  return bits;
}

// Little-endian numbers and big-endian bit fields; a whole byte ends a run of bits.
class Writer {
 public:
  QByteArray bytes;

  // Forgets the unused bits of the last byte, so `raw({})` only ends a run of bits.
  Writer& raw(const QByteArray& data) {
    freeBits_ = 0;
    bytes += data;
    return *this;
  }
  Writer& u8(int value) { return raw(QByteArray(1, char(value))); }
  Writer& u16(int value) { return u8(value).u8(value >> 8); }
  Writer& u32(int value) { return u16(value).u16(value >> 16); }
  Writer& text(const QString& value) { return raw(value.toUtf8()).u8(0); }

  // Highest bit first: 5 in three bits starts a byte as 10100000. Negative values come out in
  // two's complement.
  Writer& bits(int value, int count) {
    while (count-- > 0) {
      // `u8` clears `freeBits_`, so the count is set after it.
      if (freeBits_ == 0) u8(0).freeBits_ = 8;
      bytes.back() = char(bytes.back() | ((value >> count) & 1) << --freeBits_);
    }
    return *this;
  }

  // One width, itself in five bits, serves all the values.
  Writer& fields(std::initializer_list<int> values) {
    const int count = signedBits(values);
    bits(count, 5);
    for (const int value : values) bits(value, count);
    return *this;
  }

  // In the order left, right, top, bottom: 100x50 pixels give 0, 2000, 0, 1000 at 12 bits each,
  // which with the width fill 7 bytes.
  Writer& rect(QSize size) { return fields({0, size.width() * kTwips, 0, size.height() * kTwips}).raw({}); }

  // A set bit announces the scale and another the skew; the move has none. Scale and skew are
  // 16.16 fixed point, so 1.5 is 98304, and the move is in twips.
  Writer& matrix(const QTransform& m) {
    bits(1, 1).fields({qRound(m.m11() * kFixedOne), qRound(m.m22() * kFixedOne)});
    bits(1, 1).fields({qRound(m.m12() * kFixedOne), qRound(m.m21() * kFixedOne)});
    return fields({qRound(m.dx() * kTwips), qRound(m.dy() * kTwips)}).raw({});
  }

  Writer& opacity(double alpha) {
    bits(0, 1).bits(1, 1).bits(10, 4);  // Multipliers only, ten bits each.
    // 256 stands for 1.0 and needs all ten bits with its sign. Only the last term, alpha, varies.
    for (const int term : {256, 256, 256, qRound(alpha * 256)}) bits(term, 10);
    return raw({});
  }

  // The low six bits hold the length, here 0; all of them set mean that a 32-bit length follows.
  Writer& tag(Tag code) { return u16(int(code) << 6); }
  Writer& tag(Tag code, const Writer& body) {
    constexpr int kLongForm = 0x3f;
    return u16(int(code) << 6 | kLongForm).u32(int(body.bytes.size())).raw(body.bytes);
  }

 private:
  int freeBits_ = 0;
};

// The length in the header counts the header's own 8 bytes. The frame rate is 8.8 fixed point,
// hence the shift.
QByteArray wholeFile(QSize size, int fps, int frames, const QByteArray& tags) {
  constexpr int kVersion = 10;
  constexpr int kHeaderSize = 8;
  const QByteArray body = Writer().rect(size).u16(fps << 8).u16(frames).raw(tags).bytes;
  return Writer().raw("FWS").u8(kVersion).u32(int(body.size()) + kHeaderSize).raw(body).bytes;
}

// Without a `frames` option a timeline is as long as its longest child.
int frameCount(const Art& art) {
  if (art.has("frames")) return art.frames();
  int count = 1;
  for (const Art& child : art.children) {
    // Symbols are exported, not placed, so they do not lengthen the timeline.
    if (child.role == Role::Symbol) continue;

    // With `show` as "3..12" the timeline reaches at least frame 12; a missing option counts as 0.
    count = std::max(
        {count, frameCount(child), int(child.number("frame", 1)), child.option("show").section("..", -1).toInt()});
  }
  return count;
}

// Builds one movie. Ids and definitions run on through all nested timelines, so a builder serves a
// single call of `build`.
class MovieBuilder {
 public:
  QByteArray build(const Art& movie) {
    // Comes first, because it fills the definitions and symbols used below.
    const QByteArray root = timeline(movie);
    if (symbolCount_ > 0) definitions_.tag(Tag::Symbols, Writer().u16(symbolCount_).raw(symbols_.bytes));
    const QSize size = movie.size.isValid() ? movie.size : QSize(100, 100);
    return wholeFile(size, int(movie.number("fps", 24)), frameCount(movie), definitions_.bytes + root);
  }

 private:
  // Defines a bitmap and a rectangle filled with it, and returns the id of the rectangle. The
  // picture must have 32 bits a pixel, which are stored with alpha first.
  int defineShape(const QImage& picture, const std::vector<PaintedWord>& words = {}) {
    QByteArray pixels(picture.sizeInBytes(), 0);
    qToBigEndian<quint32>(picture.constBits(), pixels.size() / 4, pixels.data());
    constexpr int kPremultipliedArgb = 5;
    const int bitmap = ++lastId_;
    definitions_.tag(
        Tag::Bitmap,
        Writer().u16(bitmap).u8(kPremultipliedArgb).u16(picture.width()).u16(picture.height()).raw(deflate(pixels)));
    if (const QString described = describeWords(words, picture.size()); !described.isEmpty())
      definitions_.tag(Tag::Words, Writer().u16(bitmap).text(described));

    constexpr int kClippedBitmapFill = 0x41;
    Writer shape;
    shape.u16(++lastId_).rect(picture.size());
    // Shapes are measured in twips, so the fill is scaled by 20 to make a bitmap pixel a whole
    // pixel.
    shape.u8(1).u8(kClippedBitmapFill).u16(bitmap).matrix(QTransform::fromScale(kTwips, kTwips));
    shape.u8(0).bits(1, 4).bits(0, 4);                  // No line styles; one bit numbers the fills.
    shape.bits(0b000101, 6).fields({0, 0}).bits(1, 1);  // Move to the origin and fill on the right.
    const int width = picture.width() * kTwips;
    const int height = picture.height() * kTwips;
    for (const QPoint edge : {QPoint(width, 0), QPoint(0, height), QPoint(-width, 0), QPoint(0, -height)}) {
      // One of the two is 0, so the sum is the signed length of the edge.
      const int length = edge.x() + edge.y();
      const int count = signedBits({length});
      // An edge flag, a straight-line flag, the width less 2, then whether the line is vertical.
      // For 100 pixels the length 2000 takes 12 bits, and 10 is stored. Four bits allow widths up
      // to 17, so an edge may have at most 65535 twips.
      shape.bits(0b11, 2).bits(count - 2, 4).bits(0, 1).bits(edge.x() == 0, 1).bits(length, count);
    }
    definitions_.tag(Tag::Shape, shape.bits(0, 6));
    return lastId_;
  }

  // The caller has built `tags` already, so nested characters are defined before the clip and have
  // lower ids.
  int defineClip(int frames, const QByteArray& tags) {
    definitions_.tag(Tag::Clip, Writer().u16(++lastId_).u16(frames).raw(tags));
    return lastId_;
  }

  int definePicture(const Art& art) {
    std::vector<PaintedWord> words;
    // An unnamed still picture can be a bare shape; a named or moving one becomes a clip.
    if (art.name == "-" && art.frames() == 1) {
      const QImage picture = paintPicture(art, 0, &words);
      return defineShape(picture, words);
    }
    Writer tags;
    for (int frame = 0; frame < art.frames(); ++frame) {
      // All frames share depth 1, which must be free before the next shape is placed.
      if (frame > 0) tags.tag(Tag::Remove, Writer().u16(1));
      const QImage picture = paintPicture(art, frame, &words);
      const int shape = defineShape(picture, std::exchange(words, {}));
      tags.tag(Tag::Place, Writer().u8(kHasCharacter | kHasMatrix).u16(1).u16(shape).matrix({})).tag(Tag::ShowFrame);
    }
    return defineClip(art.frames(), tags.tag(Tag::End).bytes);
  }

  int defineText(const Art& art) {
    constexpr int kHasTextColorFontReadOnly = 0x8d;
    constexpr int kHasLayoutNoSelect = 0x30;
    const QColor color = namedColor(art, kInk);
    const QString align = art.option("align");
    Writer field;
    field.u16(++lastId_).rect(art.size.isValid() ? art.size : QSize(120, 30));
    field.u8(kHasTextColorFontReadOnly).u8(kHasLayoutNoSelect).u16(0).u16(int(art.number("size", 20)) * kTwips);
    field.u8(color.red()).u8(color.green()).u8(color.blue()).u8(255);
    // Anything but left or right is centred, a missing option too. The zeros are the margins,
    // indent and leading.
    field.u8(align == "left" ? 0 : align == "right" ? 1 : 2).u16(0).u16(0).u16(0).u16(0);
    // The empty text is the field's variable name, which comes before its contents.
    definitions_.tag(Tag::TextField, field.text("").text(art.caption));
    return lastId_;
  }

  // The character that a child shows, or 0 when it shows none.
  int define(const Art& child) {
    switch (child.role) {
      case Role::Picture: return definePicture(child);
      case Role::Text: return defineText(child);
      case Role::Clip: return defineClip(frameCount(child), timeline(child));
      case Role::Symbol: {
        const int clip = defineClip(frameCount(child), timeline(child));
        symbols_.u16(clip).text(child.name);
        ++symbolCount_;
        // With 0 the timeline does not place it; it is reached by its exported name.
        return 0;
      }
      default: return 0;
    }
  }

  static void place(Writer& tags, const Art& child, int character, int depth, int frame, int frames) {
    // Without `show` a child stays for the whole timeline; a single number is both first and last.
    const QString show = child.option("show", "1.." + QString::number(frames));
    const int first = show.section("..", 0, 0).toInt();
    const int last = show.section("..", -1).toInt();
    const bool moves = child.has("to") || child.has("spin") || child.has("fade") || child.has("scale");
    // The display list keeps a character until it is removed, so this happens once, on the frame
    // after the last.
    if (frame == last + 1) tags.tag(Tag::Remove, Writer().u16(depth));
    // For the same reason a child that does not move is placed only on its first frame.
    if (frame < first || frame > last || (frame > first && !moves)) return;

    // Runs from 0 on the first frame to 1 on the last: for 1..5, frame 3 gives 0.5.
    const double part = last > first ? double(frame - first) / (last - first) : 0;
    const QPointF from = child.point("at");
    const QPointF middle = child.size.isValid() ? QRectF({}, child.size).center() : QPointF();
    const QPointF at = from + (child.point("to", from) - from) * part + middle;
    const double scale = std::lerp(1.0, child.number("scale", 1), part);
    // Divided by the number of frames, so that a full turn does not show its start twice when it
    // loops: 360 over 1..4 gives 0, 90, 180 and 270.
    const double angle = child.number("spin", 0) * (frame - first) / (last - first + 1);
    QTransform matrix;
    // The last call acts first: the child's middle goes to the origin, is scaled and turned there,
    // then moved into place. Without a size it turns about its own origin.
    matrix.translate(at.x(), at.y()).rotate(angle).scale(scale, scale).translate(-middle.x(), -middle.y());

    const bool named = frame == first && child.name != "-";
    const bool masks = frame == first && child.has("mask");
    const int extras = (named ? kHasName : 0) | (masks ? kHasClipDepth : 0);
    Writer body;
    // Later frames only move the character already at this depth. The fields below must follow in
    // this order, each one present just when its flag is set.
    body.u8((frame == first ? kHasCharacter : kMoves) | kHasMatrix | kHasColor | extras).u16(depth);
    if (frame == first) body.u16(character);
    const QString fade = child.option("fade");
    body.matrix(matrix).opacity(fade == "in" ? part : fade == "out" ? 1 - part : 1);
    if (named) body.text(child.name);
    // The mask reaches one depth up, so it covers just the next child.
    if (masks) body.u16(depth + 1);
    tags.tag(Tag::Place, body);
  }

  QByteArray timeline(const Art& parent) {
    std::vector<int> characters;
    // One entry for each child, 0 for those not placed, so that an index serves both lists and
    // later children lie on top.
    for (const Art& child : parent.children) characters.push_back(define(child));
    const int frames = frameCount(parent);
    Writer tags;
    for (int frame = 1; frame <= frames; ++frame) {
      for (size_t i = 0; i < characters.size(); ++i) {
        const Art& child = parent.children[i];
        if (characters[i] != 0) {
          place(tags, child, characters[i], int(i) + 1, frame, frames);
        } else if (child.role == Role::Label && int(child.number("frame", 1)) == frame) {
          tags.tag(Tag::Label, Writer().text(child.name));
        }
      }
      tags.tag(Tag::ShowFrame);
    }
    return tags.tag(Tag::End).bytes;
  }

  static constexpr int kMoves = 0x01;
  static constexpr int kHasCharacter = 0x02;
  static constexpr int kHasMatrix = 0x04;
  static constexpr int kHasColor = 0x08;
  static constexpr int kHasName = 0x20;
  static constexpr int kHasClipDepth = 0x40;

  Writer definitions_;
  Writer symbols_;
  int symbolCount_ = 0;
  // The first id given out is 1, which leaves 0 to mean no character.
  int lastId_ = 0;
};

}  // namespace

QByteArray encodeMovie(const Art& movie) { return MovieBuilder().build(movie); }

QByteArray encodeFontMovie(const QString& symbol, const QString& family, const QByteArray& font) {
  constexpr int kHasFontData = 0x04;
  Writer tags;
  // The font is character 1, and the symbol below exports that id.
  tags.tag(Tag::Font, Writer().u16(1).u8(kHasFontData).text(family).raw(font));
  tags.tag(Tag::Symbols, Writer().u16(1).u16(1).text(symbol)).tag(Tag::ShowFrame).tag(Tag::End);
  return wholeFile({1, 1}, 24, 1, tags.bytes);
}

}  // namespace content
