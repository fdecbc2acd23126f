// The one list of what the scene frame can show.
#pragma once

// Enters every scene and panel with the opener, under its key.
void initViewConfig();
