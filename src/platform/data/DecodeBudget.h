// Bounds what a decoder may build from one input. References let a few bytes stand for a huge or very deep value, so
// each use of one is charged as if it were written out in full.
#pragma once

#include <algorithm>

#include "platform/data/ByteReader.h"
#include "platform/data/Result.h"

class DecodeBudget {
 public:
  struct Cost {
    std::size_t weight = 1;
    int height = 0;
  };

  explicit DecodeBudget(std::size_t inputSize) : limit_(kBaseWeight + kWeightPerByte * inputSize) {}

  static Cost costOfText(std::size_t byteCount) { return {.weight = 1 + byteCount / kWeightPerByte}; }

  // Throws DecodeError once the value grows too large or too deep.
  void charge(Cost cost) {
    spent_ += cost.weight;
    deepest_ = std::max(deepest_, depth_ + cost.height);
    if (spent_ > limit_) throw DecodeError("the value is too large");
    if (deepest_ > kMaxDepth) throw DecodeError("the value is nested too deeply");
  }

  // Runs `read` one level down and tells what it cost.
  template <class Read>
  Cost nested(Read read) {
    const std::size_t spentBefore = spent_;
    const int deepestBefore = deepest_;
    deepest_ = ++depth_;
    charge({});
    read();
    --depth_;
    const Cost cost{spent_ - spentBefore, deepest_ - depth_};
    deepest_ = std::max(deepest_, deepestBefore);
    return cost;
  }

 private:
  static constexpr int kMaxDepth = 128;
  static constexpr std::size_t kBaseWeight = 1 << 18;
  static constexpr std::size_t kWeightPerByte = 16;

  std::size_t limit_;
  std::size_t spent_ = 0;
  int depth_ = 0;
  int deepest_ = 0;
};

// Runs a decoder, turning its DecodeError into a Failure.
template <class Decode>
auto decodeOrFail(Decode decode) -> Result<decltype(decode())> {
  try {
    return decode();
  } catch (const DecodeError& error) {
    return Failure{error.what()};
  }
}
