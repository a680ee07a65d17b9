#pragma once

#include "platform/core/ErrorReport.h"

#include <string>
#include <string_view>
#include <vector>

// Collects the editor's error lines while it lives, in place of standard
// error, and puts the previous receiver back afterwards.
class ErrorLineCapture {
public:
    ErrorLineCapture()
        : previous_(ErrorReport::installSink([this](std::string_view line) { lines_.emplace_back(line); }))
    {
    }
    ~ErrorLineCapture() { ErrorReport::installSink(std::move(previous_)); }
    ErrorLineCapture(const ErrorLineCapture&) = delete;
    ErrorLineCapture& operator=(const ErrorLineCapture&) = delete;

    // Each line as written, prefix and newline included.
    const std::vector<std::string>& lines() const { return lines_; }

    std::string text() const
    {
        std::string all;
        for (const std::string& line : lines_)
            all += line;
        return all;
    }

private:
    std::vector<std::string> lines_;
    ErrorReport::Sink previous_;
};
