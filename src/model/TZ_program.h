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

    // Showing the program on the editor. None of these sends MIDI.
    // The whole program: every descriptor holds its byte as it is, the
    // program display shows name, category and the current slot, the
    // parameter undo stack is emptied, and the visible panels, the envelope
    // graphs and the sequencer page redraw. Received-data mode is on while it
    // runs and back to what it was afterwards.
    void Display_Sound();
    // Stores one value, limited to its parameter's range, in byte index and
    // shows just that change where its group is drawn.
    void SetParamChange(std::int64_t index, std::int64_t value);

    // Sequencer display. Marks steps 0..length active (bit 7 of their
    // velocity bytes) and the steps beyond inactive.
    void Set_SeqLength(std::int64_t length);
    // The sequencer page shows the sequence length.
    void Display_SeqLength() const;
    // The sequencer page redraws from this program: all of it, one note
    // (with its ties), or one slew cell.
    void Update_Sequencer() const;
    void Update_Seq_Step(std::int64_t step) const;
    void Update_Seq_Slew(std::int64_t step) const;

    // SysEx, through the instrument link. Sends the program given (not this
    // one) to the instrument's edit buffer; with copy the edit buffer takes a
    // copy and is shown first.
    void Send_Edit_Program(const TZ_program& program, bool copy) const;
    // This program's write message for a slot; empty when refused.
    std::string Format_Program_ROM(std::int64_t bank, std::int64_t number) const;

    // Labelled summaries: "Route: Flt 1", "Mix: S: 100 P: 27",
    // " : 1/8 Triplet", "Mode: Assign".
    std::string Filter_Route() const;
    std::string Filter_SerParMix() const;
    std::string Arp_ClockDiv() const;
    std::string Arp_Mode() const;

    // The image, for readers and writers of single bytes; raises
    // MissingObjectError when there is none.
    Image& image();
    const Image& image() const;

private:
    // Byte at a position; raises when the image has no such byte.
    std::uint8_t byteAt(std::size_t position) const;
};
