#include "platform/text/Html.h"

#include "fuzz/Fuzz.h"
#include "platform/data/Strings.h"

void fuzz(ByteView input) {
  parseHtml(asText(input));
  // Escaped text can never change its own look or become a link.
  for (const TextRun& run : parseHtml(escapeHtml(asText(input))))
    require(run.format == TextFormat() && run.link.empty());
}
