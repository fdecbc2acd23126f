// Reads the body of a shape tag.
#pragma once

#include "platform/movie/format/RecordReader.h"

namespace Movie {

// `version` is that of the tag, 1 to 4. The reader stands after the shape's id.
Drawing readDrawing(RecordReader& input, int version);

}  // namespace Movie
