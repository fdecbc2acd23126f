/*
 * Measures an MP3 by walking its frame headers and adding up their lengths, without decoding any
 * sound. fromBytes refuses data with no length, so the sounds it makes can be divided by their
 * length, as SoundChannel does.
 */
#include "platform/media/Sound.h"

#include <optional>

#include "platform/data/ByteReader.h"

namespace {

constexpr std::size_t kHeaderSize = 4;

struct Frame {
  std::size_t size;
  Seconds length;
};

// The layer III frame that this header opens.
std::optional<Frame> frameOf(std::uint32_t header) {
  constexpr int kKilobits[2][16] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
                                    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}};
  // The zeros in both tables mark values that give no usable frame; the test below rejects them.
  constexpr int kSampleRates[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};
  const unsigned version = header >> 19 & 3;
  const bool isMpeg1 = version == 3;
  const int bitRate = kKilobits[isMpeg1][header >> 12 & 15] * 1000;
  const int sampleRate = kSampleRates[version][header >> 10 & 3];
  if (header >> 21 != 0x7FF || (header >> 17 & 3) != 1 || bitRate == 0 || sampleRate == 0) return std::nullopt;
  const int samples = isMpeg1 ? 1152 : 576;
  // For 128 kbit/s at 44,100 Hz: 144 * 128000 / 44100 gives 417 bytes, or 418 with the padding
  // bit, and 1152 / 44100 is about 26 ms.
  return Frame{samples / 8 * bitRate / sampleRate + (header >> 9 & 1), Seconds(1.0 * samples / sampleRate)};
}

std::size_t leadingTagSize(ByteView mp3) {
  constexpr std::size_t kTagHeaderSize = 10;
  if (mp3.size() < kTagHeaderSize || !asText(mp3).starts_with("ID3")) return 0;
  std::size_t size = 0;
  // Each byte carries seven bits: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, and 267 with the header.
  for (const std::uint8_t digit : mp3.subspan(6, 4)) size = size << 7 | (digit & 0x7F);
  return kTagHeaderSize + size;
}

Duration lengthOf(ByteView mp3) {
  Duration length{};
  for (std::size_t position = leadingTagSize(mp3); position + kHeaderSize <= mp3.size();) {
    const auto frame = frameOf(ByteReader(mp3.subspan(position)).u32());
    // Where no frame starts, the search moves on by one byte until it meets the next header.
    position += frame ? frame->size : 1;
    if (frame) length += frame->length;
  }
  return length;
}

}  // namespace

Ref<Sound> Sound::fromBytes(std::string name, Bytes mp3) {
  const Duration length = lengthOf(mp3);
  return length > 0ms ? make<Sound>(std::move(name), std::move(mp3), length) : nullptr;
}

Sound::Sound(std::string name, Bytes mp3, Duration length)
    : name_(std::move(name)), bytes_(std::move(mp3)), length_(length) {}
