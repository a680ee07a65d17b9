#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Splitting raw SysEx data (".syx" files, bank files) into messages. Pure.
namespace RawSysexSplit {

// Every run from an F0 to the first F7 after it, both included, in order.
// Bytes outside such runs are skipped; a second F0 before the F7 stays inside
// the message; an F0 without an F7 after it gives nothing. Never fails on
// content, and the messages together are never longer than the content.
std::vector<std::string> split(std::string_view content);

// The same messages, each handed over as a view into the content as it is
// found, so that a reader that keeps only some of them never holds them all.
void forEachMessage(std::string_view content, const std::function<void(std::string_view message)>& take);

} // namespace RawSysexSplit
