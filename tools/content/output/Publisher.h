// Lays finished files out as the application package, the content server's folder and an installed copy.
#pragma once

#include "source/Sample.h"

namespace content {

// Writes nothing when `problems` holds any, or when two files claim one path.
void publish(const Sample& sample, const Files& art, const QString& folder, Problems& problems);

}  // namespace content
