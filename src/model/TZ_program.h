#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One synthesizer program: a 1024-byte image in which byte K is the value of
// parameter K. Every program the editor holds (edit buffer, bank slots,
// library entries, clipboards, snapshots, templates, generated programs) is
// one of these. Copies are always deep: no two programs share an image.
//
// A new program has no image ("no image" and "an empty image" are different
// states). Every operation that reads or writes the image raises
// MissingObjectError on a program without one and changes nothing.
class TZ_program {
public:
    using Image = std::vector<std::uint8_t>;

    // The image; other subsystems read and write its bytes directly.
    std::optional<Image> Data;
    // Set false on creation; no operation reads or changes it afterwards.
    bool Dirty = false;
    // The velocity the sequencer's note creation remembers.
    std::int64_t mNoteVelocity = 100;

    // The 20 name bytes, trailing blanks included.
    std::string Name() const;
    // Takes UTF-8 text: every character outside 32..126 becomes "?" (a byte
    // that is not valid UTF-8 counts as one character), then the result is
    // padded with blanks and cut to 20 bytes. No character is cut apart.
    void SetNameA(std::string_view name);
    // Category byte; a byte above the named categories reads and is stored as 0.
    std::int64_t Cat();
    // Stores c, or 0 for any c outside the named categories (0..25).
    void SetCat(std::int64_t c);
    // The name of the program's category, from the category names in use.
    std::string Category();
    // True for an image of exactly 1024 bytes. A program without image is
    // given an empty one first and answers false.
    bool OK();
    // A copy of the image; the program keeps its own.
    Image GetData() const;

    // The four image-setting operations: each gives the program a fresh buffer.
    // The default program image, whatever its length.
    void INITIALIZE();
    // A copy of the other program's image; the other must have one.
    void CopyFrom(const TZ_program& other);
    // A copy of all bytes of the buffer, whatever their number.
    void SetData(const Image& buffer);
    // A copy of a byte string of exactly 1024 bytes; any other length leaves
    // the program as it was.
    void CopyFromStr(std::string_view bytes);

    bool Arp_ON() const;
    // "<tempo> BPM"
    std::string Arp_Tempo() const;
    // "BPM <tempo>"
    std::string is_BPM() const;
    bool is_Unison() const;
    // The name without leading and trailing white space.
    std::string trimName() const;

    // The image, for readers and writers of single bytes; raises
    // MissingObjectError when there is none.
    Image& image();
    const Image& image() const;

private:
    // Byte at a position; raises when the image has no such byte.
    std::uint8_t byteAt(std::size_t position) const;
};
