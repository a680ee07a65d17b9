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

    // The 64-step sequence (steps 0..63): byte 128 + s holds the note in bits
    // 0-6 and the tie flag in bit 7, byte 192 + s the velocity (0 = rest) and
    // the active flag, byte 256 + s the slew, byte 95 the last step played.
    // Steps outside 0..63 and values outside their fields are ignored: a
    // reader answers 0 without touching any byte, anything else does nothing
    // (bytes next to the steps belong to other data). Writers keep the other
    // bits of their byte; the sending members store the whole byte through
    // the parameter-change service, which redraws the step and then sends it
    // unless received data is being applied.
    std::int64_t get_Value_Note(std::int64_t step) const;
    // The slew byte as stored (the editor itself writes only 0 and 1).
    std::int64_t get_Value_Slew(std::int64_t step) const;
    std::int64_t get_Value_Vel(std::int64_t step) const;
    void set_Value_Note(std::int64_t step, std::int64_t note);
    // Any flag but 0 stores 1.
    void set_Value_Slew(std::int64_t step, std::int64_t flag);

private:
    void set_Value_Vel(std::int64_t step, std::int64_t velocity);

public:
    // 1 when the step lies inside the sequence, else 0.
    std::int64_t get_Velocity_HB(std::int64_t step) const;
    // Flag 0 or 1.
    void set_Value_TIE(std::int64_t step, std::int64_t flag);
    std::int64_t get_Value_Tie(std::int64_t step) const;

private:
    // Any flag but 0 sets the active flag.
    void set_Value_VHB(std::int64_t step, std::int64_t flag);

public:
    // Send the step byte as it stands (the velocity one after storing the
    // velocity given).
    void Send_Sequencer_Note(std::int64_t step);
    void Send_Sequencer_Velocity(std::int64_t step, std::int64_t velocity);
    void Send_Sequencer_Slew(std::int64_t step);
    // A new note keeps the pitch and tie already stored and the velocity too
    // when there is one, else 100; its step becomes active. Recorded on the
    // sequencer undo stack; the caller redraws the page afterwards.
    void Note_Create(std::int64_t step);
    // True for a step within the length whose velocity is above 0.
    bool is_Note(std::int64_t step) const;
    // Makes the step a rest, its active flag and note byte kept. Recorded on
    // the sequencer undo stack; the caller redraws the page afterwards.
    void Note_Delete(std::int64_t step);
    bool is_Tie(std::int64_t step) const;
    // Store and send one field of a step. A tie change also redraws the note
    // the step now belongs to, from its root.
    void Change_and_Send_Seq_Note(std::int64_t step, std::int64_t note);
    void Change_and_Send_Seq_Tie(std::int64_t step, std::int64_t flag);
    void Change_and_Send_Seq_VHB(std::int64_t step, std::int64_t flag);
    void Change_and_Send_Seq_Vel(std::int64_t step, std::int64_t velocity);
    void Change_and_Send_Seq_Slew(std::int64_t step, std::int64_t flag);
    // Stores and sends the last step played (0..63); the active flags follow
    // without being sent, so the edit buffer is asked for again 100 ms later.
    void Change_and_Send_Seq_Length(std::int64_t lastStep);
    // Byte 95 as stored.
    std::int64_t SequencerLen() const;
    // The number of tied steps right after the step, up to step 63 (the
    // count does not stop at the length).
    std::int64_t get_NoteLength(std::int64_t step) const;
    // The sequencer page shows the sequence length.
    void Display_SeqLength() const;
    // The sequencer page redraws from this program: all of it, one note
    // (with its ties; -1 starts at step 0), or one slew cell.
    void Update_Sequencer() const;
    void Update_Seq_Step(std::int64_t step) const;
    // The nearest untied step before the step, or -1 when the ties run back
    // through step 0 (and for step 0).
    std::int64_t find_TieRoot(std::int64_t step) const;
    // Marks steps 0..length active and the steps beyond inactive; byte 95 is
    // left to the caller.
    void Set_SeqLength(std::int64_t length);
    void Update_Seq_Slew(std::int64_t step) const;
    // Undo records on the sequencer stack, pushed before the edit they
    // record: each holds the field's value as it is now.
    void UNDO_Set_Tie(std::int64_t step) const;
    void UNDO_Set_Vel(std::int64_t step) const;
    void UNDO_Set_Slew(std::int64_t step) const;
    // The new note is not recorded; a note outside 0..127 pushes nothing.
    void UNDO_Set_Key(std::int64_t step, std::int64_t note) const;
    void UNDO_Set_NoteDelete(std::int64_t step) const;
    void UNDO_Set_NoteInsert(std::int64_t step) const;

    // Section resets from the default image. They change the image only:
    // nothing is shown or sent until the caller displays or sends the program.
    // The sequencer steps (128..319) and bytes 846, 847; the sequence
    // length, the arpeggiator switch, name and category stay.
    void Initialize_Seq_OK();
    // Bytes 846 and 847.
    void Initialize_Seq();
    // Leaves the program as it is.
    void Initialize_Voice();
    // Byte 91: the sequencer (0) or the arpeggiator (1) plays.
    void TurnOn_Seq();
    void TurnOn_Arp();

    // Group copy and paste. A copy puts the group's values (bytes below 512,
    // ascending) into the group's copy buffer; a group without buffer keeps
    // nothing. A paste writes a buffer of at least three values back, each
    // limited to its byte's range; a shorter buffer pastes nothing and then
    // nothing is shown or sent either. A group without buffer changes no
    // byte. Then, as asked, the program is shown and sent to the instrument's
    // edit buffer (without the edit buffer taking a copy).
    void Copy_Group(std::int64_t group) const;
    void Paste_Group(std::int64_t group, bool display, bool send);
    // Takes the group's bytes unchanged from the source; a group without
    // members never reads it. Shows and sends nothing.
    void Fun_SetGroup(std::int64_t group, const TZ_program* source);

    // The layer clipboard becomes a new copy of half 0 (bytes 0..511) or
    // half 1 (512..1023); any other half is ignored.
    void CopyLayer(std::int64_t half) const;
    // Every byte from the source but the sequencer steps; a missing source
    // changes nothing.
    void Get_Layer_From(const TZ_program* source);
    // Every byte from the source but the name and category.
    void Fun_SetLayer(const TZ_program* source);

    // Sections. The copies put a copy of this whole program on the
    // sequencer, arpeggiator-template or filter-template clipboard.
    void Copy_Sequencer_Data() const;
    void Copy_Arp_Data() const;
    void Copy_Flt_Data() const;
    // The source's steps and sequence length written into this program;
    // turnOn selects the sequencer. With send the program goes out as one
    // edit-buffer dump, the edit buffer taking a copy and showing it when
    // display is set too; display alone only shows this program.
    void Paste_Sequencer(const TZ_program* source, bool turnOn, bool display, bool send);
    // The source's fourteen filter values into the edit buffer, one NRPN
    // each. The three flags have no effect.
    void Paste_Filter(const TZ_program* source, bool, bool, bool);
    // The source's arpeggiator values into the edit buffer, one NRPN each,
    // the on/off value last. turnOn first selects the arpeggiator and stops
    // the sequencer (NRPN 168 goes out even while received data is being
    // applied). The other two flags have no effect.
    void Paste_Arpegio(const TZ_program* source, bool turnOn, bool, bool);
    // The arpeggiator values (bytes 89, 90, 91, 87, 92) into their buffer.
    void Copy_Arpeg() const;
    // The buffer's arpeggiator values into the edit buffer, one NRPN each,
    // then the on/off value once more; then, as asked and unless received
    // data is being applied, this program is shown and sent whole. A buffer
    // without all five values pastes nothing.
    void Paste_Arp(bool display, bool send);

    // SysEx, through the instrument link. Sends the program given (not this
    // one) to the instrument's edit buffer; with copy the edit buffer takes a
    // copy and is shown first.
    void Send_Edit_Program(const TZ_program& program, bool copy) const;
    // This program's write message for a slot; empty when refused.
    std::string Format_Program_ROM(std::int64_t bank, std::int64_t number) const;
    // Called on the program in slot (bank, number) before a write replaces
    // it: pushes a copy of it, named by its name, on the program-write undo
    // stack. A slot outside banks 0..9 and programs 0..98, or an image that is
    // not 1024 bytes, pushes nothing.
    void set_PRG_UNDO(std::int64_t bank, std::int64_t program) const;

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
    // The step byte at offset + step; raises when the image has no such byte.
    std::uint8_t& stepByte(std::size_t offset, std::int64_t step);
    std::uint8_t stepByte(std::size_t offset, std::int64_t step) const;
    // Stores the step byte at offset + step again and sends it.
    void sendStepByte(std::size_t offset, std::int64_t step);
    void pushStepRecord(std::int64_t type, std::int64_t step, std::int64_t value, const char* what) const;
};
