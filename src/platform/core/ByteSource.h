#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Bytes read piece by piece at any offset: a file read as it is needed, or a
// text already in memory. Readers of files that run to hundreds of megabytes
// take their pieces through it, so that no whole copy of the file is made.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // The number of bytes, known before any is read.
    virtual std::uint64_t size() const = 0;

    // The `length` bytes at `offset`, which must lie within the size: a view
    // of the source's own memory, or of `scratch` (which holds at least
    // `length` bytes) once they were read into it. None when they could not
    // be read. A view lasts until the next read.
    virtual std::optional<std::string_view> read(std::uint64_t offset, std::size_t length, char* scratch) = 0;
};

// A text in memory, handed out as views of itself: nothing is copied.
class TextSource final : public ByteSource {
public:
    explicit TextSource(std::string_view text)
        : text_(text)
    {
    }

    std::uint64_t size() const override { return text_.size(); }
    std::optional<std::string_view> read(std::uint64_t offset, std::size_t length, char*) override
    {
        if (offset > text_.size() || length > text_.size() - offset) {
            return std::nullopt;
        }
        return text_.substr(static_cast<std::size_t>(offset), length);
    }

private:
    std::string_view text_;
};
