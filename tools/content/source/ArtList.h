// Reads art lists into entries.
#pragma once

#include <QHash>

#include "source/Art.h"
#include "source/SourceLine.h"

namespace content {

class Tables;

class ArtList {
 public:
  explicit ArtList(const Tables& tables) : tables_(tables) {}

  void read(const std::vector<SourceLine>& lines, Problems& problems);
  // Without the table-ranged entries whose path another entry has taken.
  std::vector<Art> entries() const;

 private:
  const Tables& tables_;
  std::vector<Art> entries_;
};

}  // namespace content
