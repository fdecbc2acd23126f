// The ship's journal at the bottom of the sailing screen. It plays the voyage's events evenly over nine seconds, each
// picture with its line, and hands a fog over to the helm: then nothing after the fog is played.
#pragma once

#include <string>

#include "gpu/base/CSprite3D.h"
#include "platform/data/Value.h"

class CText3D;
class CTextureAtlas;
class SailingEventShow3D;

class TextShow3D : public CSprite3D {
 public:
  static constexpr int kFog = 2;
  static constexpr Duration kJournalSpan = 9000ms;
  static constexpr Duration kFogTextDelay = 2s;
  static constexpr Duration kHelmDelay = 1500ms;

  explicit TextShow3D(const CTextureAtlas& atlas);

  // Plays [text, kind] entries through the placer; nothing for an empty list.
  void start(const Value& events, Ref<SailingEventShow3D> placer);
  // One line, faded in; it goes 2.5 s later. A new line replaces it.
  void show(const std::string& html);
  void dispose() override;

  // The step between two events for a list of that length.
  static Duration interval(size_t count);
  const std::string& text() const;

 private:
  void step();

  Ref<CText3D> text_;
  Value::List events_;
  Duration interval_{};
  Ref<SailingEventShow3D> placer_;
  UniqueHandle next_;
  UniqueHandle hide_;
  UniqueHandle fogText_;
  UniqueHandle helm_;
  UniqueHandle fade_;
};
