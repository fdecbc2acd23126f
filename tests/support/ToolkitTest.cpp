#include "support/ToolkitTest.h"

ToolkitTest::ToolkitTest() { run("start until=toolkit"); }

void ToolkitTest::logIn() {}
