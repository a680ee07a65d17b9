#pragma once

#include <QDialog>
#include <cstdint>

class CategoryLabels;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class ZubBut;

// The write dialog: stores the edit buffer under a name and a category the
// user chooses into one memory slot of the instrument and of the editor's
// bank store. One instance, made by its accessor and gone when it closes;
// modal, but shown without waiting, since no caller acts after showing it.
//
// Every activation asks the instrument for its edit buffer and refills every
// field from the editor's state (typed text is discarded); OK writes the edit
// buffer as it is at that moment.
class WriteDialog : public QDialog {
public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 294;
    static constexpr int kMinimumHeight = 290;
    static constexpr int kMaximumHeight = 32000;
    static constexpr int kRowHeight = 22;
    static constexpr int kUserBanks = 5;

    WriteDialog();
    ~WriteDialog() override;

    // The destination bank; despite its name not a program.
    std::int64_t P_Prog = 0;

    // Makes bank b the destination and lists its 99 slots, row Cur_SPr
    // selected.
    void SetProgram(std::int64_t bank);
    // What each activation does: request, name, category, bank, slot.
    void Event_Activate();
    void oks_Action();
    void scl_Action();

    QLabel& Label1() const { return *Label1_; }
    ZubBut& ZubB(std::int64_t index) const;
    QLabel& Label3() const { return *Label3_; }
    QLineEdit& sper() const { return *sper_; }
    QLabel& Categ11() const;
    QLabel& Categ() const;
    QTableWidget& BankCombo() const { return *BankCombo_; }
    QPushButton& scl() const { return *scl_; }
    QPushButton& oks() const { return *oks_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateOk();

    QLabel* Label1_ = nullptr;
    ZubBut* ZubB_[kUserBanks] = {};
    QLabel* Label3_ = nullptr;
    QLineEdit* sper_ = nullptr;
    CategoryLabels* categories_ = nullptr;
    QTableWidget* BankCombo_ = nullptr;
    QPushButton* scl_ = nullptr;
    QPushButton* oks_ = nullptr;
    bool wasActive_ = false;
};

// The write dialog, made and shown on first use; an open one is brought to
// the front.
WriteDialog& writesnd();
// Whether it is open.
bool writeDialogExists();
