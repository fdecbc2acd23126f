// The renderer alone: many moving sprites against bare GL calls, and a still screen.
#pragma once

void measureRenderer();
