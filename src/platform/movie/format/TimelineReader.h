// Builds one timeline from its control tags. It can place only what has been defined before, so no clip holds itself.
#pragma once

#include "platform/movie/format/RecordReader.h"

namespace Movie {

class TimelineReader {
 public:
  explicit TimelineReader(const Document& document) : document_(document) {}

  // False for a tag that is no control tag.
  bool read(int tag, RecordReader& input);
  Character finish();

 private:
  void placePlain(RecordReader& input);
  void place(RecordReader& input, bool extended);
  void setCharacter(Placement& placement, int id);
  void put(int depth, std::optional<Placement> placement);

  const Document& document_;
  Timeline timeline_;
  Frame frame_;
  std::map<int, Placement> placed_;
  int lastInstance_ = 0;
  int64_t cost_ = 1;
  int64_t peakCost_ = 1;
  int nesting_ = 0;
};

}  // namespace Movie
