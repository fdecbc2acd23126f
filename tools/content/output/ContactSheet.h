// Draws many art entries side by side, for looking them over.
#pragma once

#include <QImage>

#include "source/Art.h"

namespace content {

// Every picture whose path or region name holds `filter`, painted afresh.
QImage drawContactSheet(const std::vector<Art>& entries, const QString& filter);

}  // namespace content
