#pragma once

#include <string>

// What the user is told when a file they chose or dropped cannot be read, or
// a save fails: a message naming the file and the reason, and one line on
// standard error.
namespace FileProblemReport {

void unreadable(const std::string& path, const std::string& reason);
void notSaved(const std::string& path, const std::string& reason);

} // namespace FileProblemReport
