// Movie files written by hand, tag by tag, for tests of what reads them.
#pragma once

#include <string_view>

#include "platform/data/ByteWriter.h"
#include "platform/data/Zlib.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"
#include "platform/movie/format/Tag.h"

// Writes tags by hand. Lengths are given in pixels.
class MovieTags {
 public:
  // Appends the low `count` bits of `value`, highest first, opening a zero byte whenever the last
  // one is full. bits(2, 3) and then bits(4, 14) write 11 and 1110: one byte, 0xF8, with its last
  // two bits still free.
  MovieTags& bits(int count, int value) {
    for (int i = count - 1; i >= 0; --i, ++usedBits_) {
      if (usedBits_ % 8 == 0) data.push_back(0);
      data.back() |= (value >> i & 1) << (7 - usedBits_ % 8);
    }
    return *this;
  }
  // Starts on a whole byte: free bits of the last one stay zero, and the next bits() opens
  // another. Given no bytes, it only ends the run of bits.
  MovieTags& raw(const Bytes& bytes) {
    usedBits_ = 0;
    data.insert(data.end(), bytes.begin(), bytes.end());
    return *this;
  }
  MovieTags& u16(int value) { return raw(ByteWriter(Endian::Little).u16(value).take()); }
  MovieTags& u32(size_t value) { return u16(value & 0xFFFF).u16(value >> 16); }
  MovieTags& text(std::string_view text) { return raw(toBytes(text)).raw({0}); }
  // A pixel is 20 twips. Sixteen signed bits hold up to 32767 of them, so a length may reach 1638
  // pixels either way.
  MovieTags& length(int pixels) { return bits(16, pixels * 20); }
  MovieTags& rect(int x, int y, int right, int bottom) {
    // The first five bits give the width of the four fields, 16 bits each. The format wants both x
    // bounds before both y bounds.
    return bits(5, 16).length(x).length(right).length(y).length(bottom).raw({});
  }
  // The two zero bits say that the matrix has neither scale nor rotation.
  MovieTags& shift(int x) { return bits(2, 0).bits(5, 16).length(x).length(0).raw({}); }
  // The format stores the width of an edge's fields less two, so 14 stands for the 16 bits that
  // length() writes.
  MovieTags& line(int dx, int dy) { return bits(2, 3).bits(4, 14).bits(1, 1).length(dx).length(dy); }
  MovieTags& startAt(int x, int y, int leftFill, int rightFill) {
    // 7 sets three flags: a move, a left fill and a right fill. Fills count from 1, and 0 is none.
    return bits(6, 7).bits(5, 16).length(x).length(y).bits(2, leftFill).bits(2, rightFill);
  }

  MovieTags& tag(int code) { return u16(code << 6); }
  // The low six bits hold a short length; 0x3F there says that a 32-bit length follows. It is used
  // here for a body of whatever size.
  MovieTags& tag(int code, const MovieTags& body) { return u16(code << 6 | 0x3F).u32(body.data.size()).raw(body.data); }
  MovieTags& show() { return tag(Movie::Tag::kShowFrame); }
  MovieTags& place(int depth, int id, int x, std::string_view name = "") {
    // 0x26 announces a name, a matrix and a character id.
    return tag(Movie::Tag::kPlace2, MovieTags().raw({0x26}).u16(depth).u16(id).shift(x).text(name));
  }
  // 0x05 announces a matrix and changes what already stands at that depth.
  MovieTags& move(int depth, int x) { return tag(Movie::Tag::kPlace2, MovieTags().raw({0x05}).u16(depth).shift(x)); }
  MovieTags& sprite(int id, const MovieTags& timeline) {
    return tag(Movie::Tag::kSprite, MovieTags().u16(id).u16(0).raw(timeline.data));
  }
  // After the fills come no line styles, then 0x20: two bits for a fill's index, as startAt()
  // writes it, and none for a line's. Six zero bits end the edges, which are taken by value to be
  // added to.
  MovieTags& shape(int id, const MovieTags& fills, MovieTags edges) {
    return tag(Movie::Tag::kShape3,
               MovieTags().u16(id).rect(0, 0, 0, 0).raw(fills.data).raw({0, 0x20}).raw(edges.bits(6, 0).data));
  }
  MovieTags& square(int id, int size) { return square(id, size, MovieTags().raw({1, 0, 255, 0, 0, 255})); }
  MovieTags& square(int id, int size, const MovieTags& fills) {
    // The edges run clockwise, so the inside lies on their right, where the fill is set.
    return shape(id, fills, MovieTags().startAt(0, 0, 0, 1).line(size, 0).line(0, size).line(-size, 0).line(0, -size));
  }

  // A picture of one colour, as a lossless bitmap with alpha, and the words drawn into it ("x,y,w,h,letters ...").
  MovieTags& picture(int id, int width, int height, uint32_t argb, std::string_view words = {}) {
    Bytes pixels;
    for (int i = 0; i < width * height; ++i) {
      for (const int shift : {24, 16, 8, 0}) pixels.push_back(static_cast<uint8_t>(argb >> shift & 255));
    }
    tag(Movie::Tag::kLosslessWithAlpha,
        MovieTags().u16(id).raw({5}).u16(width).u16(height).raw(Zlib::compress(pixels)));
    return words.empty() ? *this : tag(Movie::Tag::kWords, MovieTags().u16(id).text(words));
  }
  // A drawing that shows a picture whole, a pixel to a pixel, as the content tool draws a movie's pictures.
  MovieTags& showing(int id, int picture, int width, int height) {
    MovieTags fills;
    // A bitmap's pixel would measure one twip, so the matrix scales it by 20, in 16.16 fixed
    // point.
    fills.raw({1, 0x41}).u16(picture).bits(1, 1).bits(5, 24).bits(24, 20 * 65536).bits(24, 20 * 65536).bits(6, 0);
    return shape(id, fills.raw({}),
                 MovieTags().startAt(0, 0, 0, 1).line(width, 0).line(0, height).line(-width, 0).line(0, -height));
  }

  Bytes file(bool compressed = true) const {
    const Bytes body = MovieTags().rect(0, 0, 40, 40).u16(24 << 8).u16(0).raw(data).tag(Movie::Tag::kEnd).data;
    return MovieTags()
        .raw(toBytes(compressed ? "CWS\12" : "FWS\12"))
        .u32(body.size() + 8)
        .raw(compressed ? Zlib::compress(body) : body)
        .data;
  }
  Ref<MovieClip> clip() const { return (*MovieFile::decode(file()))->createClip(); }

  Bytes data;

 private:
  // Counts the bits since the last raw(); at a multiple of eight the next bit needs a new byte.
  int usedBits_ = 0;
};
