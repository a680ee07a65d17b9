#pragma once

#include "model/MenuEntry.h"
#include "model/PhantomLink.h"
#include "model/TZ_program.h"
#include "phantom/core/PhantomListModel.h"
#include "phantom/core/PhantomStore.h"
#include "platform/FileWriteResult.h"

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMimeData;

// The phantom bank collection: up to 1001 named banks of 99 programs kept on
// the computer beside the instrument's ten, the working copies of the bank
// shown, and the two lists of the phantom panel with their selection. One
// instance, FileH::PhC, lives for the whole run; start-up builds it from the
// store and the quit writes the store back.
//
// The panel's lists are list models the collection owns once `populate` has
// handed them over, so a late reply or command never reaches a closed
// window. Commands check their conditions (the view, a selected bank and
// program) first and otherwise do nothing.
class PhantomClass : public PhantomLink {
public:
    static constexpr std::int64_t kPrograms = static_cast<std::int64_t>(PhantomStore::kProgramsPerBank);
    static constexpr std::int64_t kLastBank = static_cast<std::int64_t>(PhantomStore::kMaxBanks) - 1;
    static constexpr const char* kInitialBankName = "INITIAL PROGRAMS";
    static constexpr const char* kFull = "The collection is full (1001 banks).";
    static constexpr const char* kNoBanks = "No banks avaiable!";
    static constexpr const char* kSelectProgramDestination = "Select program destination.";
    static constexpr const char* kSelectDestination = "Select destination.";

    // Reads the store; when there is none, or it is refused, the collection
    // is one bank of initial programs. A refused store is kept aside as .bad
    // first and the user is told once.
    PhantomClass();
    ~PhantomClass() override;
    PhantomClass(const PhantomClass&) = delete;
    PhantomClass& operator=(const PhantomClass&) = delete;

    // --- Store and collection files ---------------------------------------
    static QString Path_PhantomData();
    // Replaces banks and names by the file's; false, and nothing changed,
    // when the file is refused. The lists are not touched.
    bool PreLoad_PHANTOM(const QString& path);
    // Writes the collection whole and atomically; an empty collection writes
    // nothing and leaves the file as it is.
    FileWriteResult PreSave_PHANTOM(const QString& path) const;
    // The quit's save of the store; a store that could not be kept aside at
    // start is not overwritten.
    FileWriteResult saveStore() const;

    // --- Banks ---------------------------------------------------------------
    // Index of the last bank; -1 when the collection is empty.
    std::int64_t uCount = -1;
    std::vector<PhantomStore::Bank> DATA;
    std::vector<std::string> BANK_NAME;

    // Appends a bank of 101,376 bytes (any other length is ignored); a name
    // loses its control characters and, shorter than 3 bytes, becomes the
    // bank's number. With the lists attached the bank's row is appended and
    // selected, and its first program. A full collection says so and takes
    // nothing.
    void add_Bank(const PhantomStore::Bank& image, const std::string& name);
    void EXE_AddInitializedBank();
    // The program's 1024 bytes; the indexes must be valid.
    TZ_program::Image get_prgData(std::int64_t bank, std::int64_t program) const;
    // Copies the image's first 1024 bytes into the bank, in place.
    void set_prgData(std::int64_t bank, std::int64_t program, const TZ_program::Image& image);

    // --- Lists, view and selection -------------------------------------------
    // True while the phantom view is shown; false in the read-only factory
    // view and until the panel first opens.
    bool ACTIVE = false;
    std::int64_t phan_BANK = -1;
    std::int64_t phan_PROG = -1;

    // Attaches the lists (the first call; later ones may pass the same
    // models or none) and fills them from the collection.
    void populate(std::shared_ptr<PhantomListModel> bankList, std::shared_ptr<PhantomListModel> programList);
    const std::shared_ptr<PhantomListModel>& bankList() const { return LIST_BANK; }
    const std::shared_ptr<PhantomListModel>& programList() const { return LIST_PROG; }
    void Select_Bank();
    bool assert_BP();
    std::vector<std::int64_t> get_Selected();
    static std::string FormatPhan(std::int64_t slot);

    // --- Slots -----------------------------------------------------------------
    // The working program of slot 0..98.
    TZ_program& working(std::int64_t slot);
    const TZ_program* PHAN_P(std::int64_t index) const override;
    // Shows the slot's name and category in its row and writes the slot into
    // the bank shown. Only in the phantom view, with a bank and a program
    // selected and a whole image in the slot.
    void Update_Row(std::int64_t row) override;
    // Takes `program` as the slot's working program first (a rename in the
    // program dialog); in the factory view nothing changes.
    void Update_Row(std::int64_t row, const TZ_program& program) override;
    // The row's name cell as the slot's name; written into the bank only in
    // the phantom view.
    void EXE_renamePhantomRow(std::int64_t row);
    void EXE_ChangeCategory();
    void EXE_CopyFromPhantom();
    void EXE_InitializePhantom();
    std::string String_PhantomRange(std::int64_t first, std::int64_t last) const;
    // The instrument's current program into the program row selected when
    // the reply arrives. True when the slot was written.
    bool EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask) override;

    // --- Drops and the factory view --------------------------------------------
    // A drop on the program list by its tag ("Obj_Program", "Obj_Library",
    // "Obj_Bank"); any other text is not taken.
    void EXE_drag_ToPhantom(const std::string& tag);
    // The same for drag data: only a program drag that started in this
    // process is taken.
    void EXE_drag_ToPhantom(const QMimeData* data, bool startedInThisProcess);
    // Shows factory bank 0..4 in the program list; the banks are not touched.
    void Change_FactoryList(std::int64_t factoryBank);
    // The factory bank last shown, -1 before any.
    std::int64_t factoryBankShown() const { return factoryShown_; }

    // --- Program pop-up and commands ---------------------------------------------
    // The items of the program list's pop-up for the rows selected now; an
    // empty menu without a selected bank and program.
    MenuEntry PROG_Popmenu();
    // Shows the pop-up at the screen point and runs the item chosen.
    void construct_PROG_Popmenu(QPoint position);
    // Runs a pop-up tag on the selection read again: 1 copy, 2 paste,
    // 4 initialise, 5 add the instrument's current program.
    void EXE_PROG_menu(std::int64_t code);
    // The clipboard from the selected slot on, without a question; entries
    // past slot 99 are dropped, damaged ones leave their slot.
    void EXE_PasteToPhantom();
    void menu_EditPaste() { EXE_PasteToPhantom(); }
    void menu_EditCopyX() { EXE_CopyFromPhantom(); }
    void menu_EditInitialize() { EXE_InitializePhantom(); }
    void menu_EditAddCurrentProgram();
    // The selected slot becomes the edit buffer and goes to the instrument;
    // the editor shows its voice page in front. With no MIDI output open
    // only "Check connection." is said.
    void Send_and_edit();
    // The bank list's name cell of the row as the bank's name.
    void EXE_renamePhantomBank(std::int64_t row);
    void menu_EditAddIntializedbank();
    void menu_EditClearBank();
    // Offers to save the collection first; resets only after that save was
    // written or declined.
    void menu_EditNewCollection();

    // --- Imports, exports and dumps ------------------------------------------------
    // Asks for a collection file and writes the collection; true when written.
    bool File_Save_Set();
    void menu_FileSaveBankCollectionFile() { File_Save_Set(); }
    void menu_FileLoadBankCollectionFile();
    void menu_LoadBankFromFromFile();
    void menu_LoadFromProgramBank(std::int64_t bank);
    void menu_LoadFromGeneticsTopOffSpring();
    // The programs shown as a bank file addressed to instrument bank 0..9.
    void menu_ExportBank(std::int64_t bank);
    // The programs shown as 99 program-write messages in the bank queue;
    // false, and the queue empty, when any image is not whole.
    bool Format_PhProgram_Bank(std::int64_t bank, bool reset);
    // Opens the Transmit window for instrument bank 0..9 with the programs
    // shown, waiting for its Start.
    void menu_MIDIDumpBanktoBank(std::int64_t bank);
    // The bank a bank file holds: a bare bank image, or 99 program-write
    // messages of which only the packed part is read. None for any other
    // size.
    static std::optional<PhantomStore::Bank> bankOfFile(std::string_view content);
    // The name the export suggests for instrument bank 0..9.
    std::string exportName(std::int64_t bank) const;

private:
    void attachBankList(std::shared_ptr<PhantomListModel> bankList);
    bool listsAttached() const { return LIST_BANK && LIST_PROG; }
    bool validSlot(std::int64_t slot) const { return slot >= 0 && slot < kPrograms; }
    PhantomListModel::Row programRow(std::int64_t slot);
    void showProgramsFromWorking();
    bool writeCurrentProgram(const std::string& name, std::int64_t category, bool ask);
    // Keeps a refused store aside, or holds back one that cannot be read,
    // and tells the user, before anything can replace it.
    void keepRefusedStore();
    // Says so when the banks would not fit; an import adds all or nothing.
    bool roomFor(std::size_t banks);
    void resetToInitialBank();

    std::array<TZ_program, PhantomStore::kProgramsPerBank> working_;
    std::shared_ptr<PhantomListModel> LIST_BANK;
    std::shared_ptr<PhantomListModel> LIST_PROG;
    // Set when a refused store could not be read or kept aside: overwriting
    // it would lose the user's only chance to rescue it.
    bool storeHeldBack_ = false;
    std::int64_t factoryShown_ = -1;
};
