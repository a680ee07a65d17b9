#pragma once

#include "platform/WholeFileRead.h"

#include <string>

// What the user is told when a file they chose or dropped cannot be read, or
// a save fails: a message naming the file and the reason, and one line on
// standard error.
namespace FileProblemReport {

void unreadable(const std::string& path, const std::string& reason);
// The file was looked at and not taken in: too large, not a file, not what
// its target takes.
void refused(const std::string& path, const std::string& reason);
// Whichever of the two the failed read was.
void notRead(const std::string& path, const WholeFileRead::Outcome& outcome);
void notSaved(const std::string& path, const std::string& reason);

} // namespace FileProblemReport
