#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class CategoryLabels;
class QLabel;
class QLineEdit;
class QPushButton;
class TZ_program;

// The rename dialog: a new name, and for most kinds a new category, for one
// program where it lives. The kind names the target:
// - "BN" slot (BankX, ProgX) of the editor's banks, written to the instrument
//   and recorded for undo;
// - "ED" the edit buffer, sent to the instrument's edit buffer;
// - "SN" snapshot ProgX;
// - "LL" record ProgX of library category BankX (name only);
// - "PHAN" program ProgX of the selected phantom bank (name only).
// One instance, made and shown by its accessor, filled by one setter, gone
// when it closes; the caller never waits for it.
class RenameDialog : public QDialog {
public:
    static constexpr int kWidth = 291;
    static constexpr int kHeight = 101;
    static constexpr const char* kTitle = "Rename ";

    RenameDialog();
    ~RenameDialog() override;

    std::string Typex;
    std::int64_t BankX = 0;
    std::int64_t ProgX = 0;

    // The kinds "BN", "ED" and "SN": the program the caller names (a slot's,
    // the edit buffer, a snapshot), its bank and its number.
    void Set_Rename(TZ_program& program, std::int64_t bank, std::int64_t number, const std::string& kind);
    // A library record: category c, index i.
    void Set_RenameLib(std::int64_t category, std::int64_t index, const std::string& kind);
    // Program i of the selected phantom bank.
    void Set_RenamePhan(std::int64_t index);

    void PushButton2_Action();
    void PushButton1_Action();

    QLineEdit& EText() const { return *EText_; }
    QLabel& Categ1() const;
    QLabel& Categ() const;
    QPushButton& PushButton1() const { return *PushButton1_; }
    QPushButton& PushButton2() const { return *PushButton2_; }

private:
    void fill(const std::string& kind, std::int64_t bank, std::int64_t number, const std::string& name);
    // Each kind's store; false leaves the dialog open.
    bool renameSlot(const std::string& name, std::int64_t category);
    void renameEditBuffer(const std::string& name, std::int64_t category);
    void renameSnapshot(const std::string& name, std::int64_t category);
    void renameLibraryRecord(const std::string& name);
    void renamePhantomProgram(const std::string& name, std::int64_t category);

    QLineEdit* EText_ = nullptr;
    CategoryLabels* categories_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
    QPushButton* PushButton2_ = nullptr;
};

// The rename dialog, made and shown on first use; an open one is brought to
// the front and reused.
RenameDialog& renwin();
bool renameDialogExists();
