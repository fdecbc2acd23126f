// Our PNG decoder against a general library's, on every picture of the installed packs and folders.
#pragma once

void measurePngDecoding();
