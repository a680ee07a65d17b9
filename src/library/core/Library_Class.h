#pragma once

#include "library/core/LibraryActionsLink.h"
#include "model/Hook.h"
#include "model/TZ_program.h"
#include "platform/core/ByteSink.h"
#include "platform/core/ByteSource.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program library: any number of 1024-byte program records filed in
// categories 0..30 (0..25 named and shown, 26..30 kept but offered nowhere),
// the category names every picker and menu shows, the one program clipboard
// and the drag list of the drag under way. Records, clipboard and drag list
// always hold copies: nothing here shares an image with a caller.
//
// Category indices: 0..30 have a block. 31 has none and raises
// MissingObjectError, any other index std::out_of_range, before anything
// changes (the caller's buffer included). Item indices past the end, or below
// 0, read as past the end.
//
// The members that ask, open a dialog or send go through the installed
// LibraryActionsLink; without one they write a line to standard error and do
// nothing.
class Library_Class {
public:
    using Image = TZ_program::Image;

    static constexpr std::int64_t kBlockCount = 31; // categories 0..30
    static constexpr std::int64_t kNamedCount = 26; // categories 0..25

    // Builds the empty library with the default names, then reads the store
    // through the installed actions (none installed: nothing is read).
    Library_Class();

    // The actions in use (nullptr: none). Kept across libraries, so a
    // library built at start-up finds them.
    static Slot<LibraryActionsLink, Slots::EmptyIsNull> actionsSlot;

    // --- Records ---------------------------------------------------------
    const std::int64_t ItemSize = 1024;
    // The category names; entries 0..25 are the editor's one list of
    // category names (CategoryNames::Labels), renamed by writing them.
    std::array<std::string, 32>& Cat_Label;
    // The category the librarian shows.
    std::int64_t Current_Cat = 0;

    // Writes c into byte 106 of the buffer, then appends a copy of it.
    void AddItem(Image& record, std::int64_t c);
    // A copy of record k; an empty buffer past the end.
    Image getItem(std::int64_t k, std::int64_t c) const;
    std::int64_t getCatSize(std::int64_t c) const;
    void DeleteItem(std::int64_t k, std::int64_t c);
    // Removes every record whose index is listed; the rest keep their order.
    void DeleteItemS(const std::vector<std::int64_t>& indices, std::int64_t c);
    // The 20 name bytes, trailing blanks kept; name bytes below 20 are first
    // stored back as blanks. Empty past the end.
    std::string get_Name(std::int64_t c, std::int64_t k);
    // The name mapped to printable ASCII, cut or blank padded to 20 bytes.
    // Raises std::out_of_range past the end.
    void set_Name(std::int64_t c, std::int64_t k, std::string_view name);
    // Overwrites record k with bytes 0..1023 of the buffer (which must hold
    // them). Raises std::out_of_range past the end.
    void ReplaceItem(std::int64_t c, std::int64_t k, const Image& record);
    void ClearCat(std::int64_t c);
    void ClearAll();
    // True when any of categories 0..25 holds a record.
    bool hasData() const;
    // The memory the records take, room kept for more included.
    std::size_t heldBytes() const;

    // Readers of one record's bytes; past the end 0, false or empty.
    std::int64_t get_Cat(std::int64_t c, std::int64_t k) const;
    bool getPar_Arp(std::int64_t c, std::int64_t k) const;
    std::string get_BPM(std::int64_t c, std::int64_t k) const;
    std::string getPar_FXA(std::int64_t c, std::int64_t k) const;
    std::string getPar_FXB(std::int64_t c, std::int64_t k) const;

    // "CATEGORY03" + name 3.
    std::string cat_FormatHeader(std::int64_t c) const;
    // The name of c in the last category section read, or its default.
    std::string get_CategoryName(std::int64_t c) const;

    // Sends record k to the instrument's edit buffer; nothing past the end.
    void SEND_Item(std::int64_t k, std::int64_t c);

    // --- Container, store and files -------------------------------------
    // The library container of the present library, handed to the sink
    // block by block; false when the sink refused a piece.
    bool file_Write(const ByteSink& sink) const;
    // The same container as one string.
    std::string file_Collect() const;
    // The category section: every header 0..30 with its name.
    std::string cat_getCategories() const;
    // The bytes between the first start marker and the first end marker
    // that begins at byte 5 or later; empty when either is missing.
    static std::string GET_DATA_FROM_BLOCK(std::string_view start, std::string_view end, std::string_view text);
    // Appends the records of a container and takes its names 0..25; true when
    // it held at least one whole record. A source that cannot be read to the
    // end changes nothing.
    bool file_Load(std::string_view text);
    bool file_Load(ByteSource& source);
    // What a library file gave.
    struct FileLoad {
        std::size_t records = 0;
        // The file ends before its end marker (a copy that stopped short, a
        // full disk): it held no names, and this many bytes of the record it
        // is cut off in were left out.
        bool cutOff = false;
        std::size_t cutRecordBytes = 0;
    };
    // As file_Load; of a file cut off before its end marker, whatever its
    // size, the whole records behind the start marker are appended as well
    // and the names stay as they were. None, with nothing changed, when no
    // record was taken.
    std::optional<FileLoad> file_LoadRecovering(ByteSource& source);
    // Reads the store (start-up).
    void PreLoad_Lib();
    // Writes the store (quit).
    LibraryActionsLink::WriteResult PreSave_Lib();
    bool file_Save_Library_As(const std::string& suggestedName);
    bool file_Load_Library_As();

    // --- Clipboard -------------------------------------------------------
    // Entries 0..COPY_COUNT() - 1, in the order they were added.
    std::vector<TZ_program> COPY;
    std::int64_t COPY_COUNT() const { return static_cast<std::int64_t>(COPY.size()); }

    void copy_Add_Programs(const std::vector<TZ_program>& programs, bool clear);
    void copy_Add_ProgramsFromLib(const std::vector<std::int64_t>& records, std::int64_t c, bool clear);
    void copy_Add_OneProgram(const TZ_program& program, bool clear);
    // The instrument's edit buffer, once it answers, becomes the only entry.
    void copy_Add_EditProgram();
    // The Bank Loader's selected rows of its transfer bank; a selected row
    // without a program ends the copy there.
    void copy_Add_ProgramsFromPstLoader(std::int64_t bank, const std::vector<std::int64_t>& selectedRows);
    // The snapshots of the selected rows.
    void copy_Add_ProgramsFromSnap(const std::vector<std::int64_t>& selectedRows);
    void copy_PasteToSnaps();
    // Queues the clipboard for the slots of the bank named, from program on.
    void copy_PasteToBank(std::int64_t bank, std::int64_t program);
    void copy_PasteToEdit();
    // The trimmed names for menu items: "A", "A and B", "A ... Z".
    std::string Copy_RangeString(bool longText) const;

    // --- Drag list -------------------------------------------------------
    // Entries 0..DRAG_COUNT() - 1, in row order.
    std::vector<TZ_program> DRAG;
    std::int64_t DRAG_COUNT() const { return static_cast<std::int64_t>(DRAG.size()); }
    // What a drag source does first.
    void drag_Clear() { DRAG.clear(); }

    void drag_Add_Programs(const std::vector<TZ_program>& programs, bool clear);
    void drag_Add_Program(const TZ_program& program, bool clear);
    // Files every dragged program into category c, or into its own
    // category when c is below 0; then empties the list.
    void drag_ToLib(std::int64_t c);
    void drag_ToTopOffsptring();
    // After a Yes, writes the dragged programs into the bank's slots from
    // program on; tags other than "Obj_Program" and "Obj_Library" (any
    // letter case) do nothing.
    void drag_ToBankProgram(std::string_view tag, std::int64_t bank, std::int64_t program);

    // The 26 current names as a pop-up; the chosen index or -1.
    std::int64_t pop_Category();

private:
    // The installed actions; none: a line on standard error saying what was
    // not done.
    static LibraryActionsLink* actionsFor(const char* what);
    std::vector<std::uint8_t>& block(std::int64_t c);
    const std::vector<std::uint8_t>& block(std::int64_t c) const;
    // Offset of byte n of record k, or none past the end.
    std::optional<std::size_t> byteOffset(std::int64_t c, std::int64_t k, std::size_t n) const;
    // What reading a container did.
    struct ContainerRead {
        std::size_t records = 0;
        // Records whose category byte named no block, filed in 0.
        std::size_t repaired = 0;
        // The end marker was found only where it cuts a record apart.
        bool cutEnd = false;
        // There is no end marker: the records are the whole ones behind the
        // start marker, the bytes of a part record are left out, and no
        // names were taken.
        bool cutOff = false;
        std::size_t cutRecordBytes = 0;
    };
    // Appends the records of the container in the source and takes its
    // names; none, with nothing changed, when there is no container with at
    // least `leastRecords` records or the source could not be read (which
    // `readFailed`, when given, tells apart). With `takeCutOff`, a source cut
    // off before its end marker gives its whole records too.
    std::optional<ContainerRead> readContainer(
        ByteSource& source, std::uint64_t leastRecords, bool* readFailed = nullptr, bool takeCutOff = false);
    void readNames(std::string_view section);
    // Writes the library beside a store that must not be written over; the
    // quit's failure says why the store was not written and where the
    // library went.
    LibraryActionsLink::WriteResult saveBesideStore(LibraryActionsLink& actions, const std::string& why) const;

    std::array<std::vector<std::uint8_t>, kBlockCount> DATAS;
    std::string CAT_DATA;
    // Why the store may not be written over (a damaged store that could not
    // be kept aside, one changed by another program that could not be kept
    // aside); none while it may.
    std::optional<std::string> storeHeldBack_;
    // The store file as it was when it was read or last written (empty: there
    // was none): one that differs at the quit was changed by another program
    // meanwhile.
    std::string storeStamp_;
};

namespace NewLibrary_Module {

// The one library, created at start-up.
inline std::unique_ptr<Library_Class> PLIB;

// "- Not Assigned -" .. "Arpeggiator" for 0..25; empty otherwise.
std::string Default_Category(std::int64_t i);

} // namespace NewLibrary_Module
