// Compares reading a record by its key with a bare prepared read of the same row.
#pragma once

#include <string>

void measureTableReads(const std::string& databaseFile);
