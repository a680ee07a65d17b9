#pragma once

#include <functional>
#include <string>
#include <string_view>

// Content written piece by piece, so that a file of hundreds of megabytes is
// never built as one string first.

// Takes the next piece; false when it could not be written, and the writer
// then stops.
using ByteSink = std::function<bool(std::string_view piece)>;

// Hands a whole content to a sink, piece by piece and in order; false when
// the sink refused a piece.
using ContentWriter = std::function<bool(const ByteSink& sink)>;

// The whole content as one string, for callers that need it whole.
inline std::string collectContent(const ContentWriter& content)
{
    std::string whole;
    content([&whole](std::string_view piece) {
        whole.append(piece);
        return true;
    });
    return whole;
}
