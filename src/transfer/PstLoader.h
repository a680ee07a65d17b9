#pragma once

#include "transfer/core/BankClass.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QMenuBar;
class QPushButton;
class QTreeWidget;

// The "Bank Loader": whole banks read from files wait here in the ten
// transfer banks before they go anywhere. It lists the banks that arrived,
// shows one bank's programs, auditions and copies them, and sends a bank to
// a chosen destination or every bank to its own number. One non-modal
// window, made by PstLoader() and discarded on close.
//
// The controls stand on a panel below the window's own menu bar; every
// place and size is in the panel's coordinates.
class PstLoaderWindow : public QDialog {
public:
    static constexpr int kWidth = 710;
    static constexpr int kHeight = 348;
    static constexpr int kLargest = 32000;
    static constexpr const char* kTitle = "Bank Loader";
    static constexpr const char* kNoBanks = "No Vovaze-1 Programs Data found in this file!";
    static constexpr const char* kSelectSource = "Please select source.";
    static constexpr const char* kSelectDestination = "Please select destination.";
    static constexpr const char* kEmptySlot = "          empty";
    static constexpr const char* kAudition = "Audit - send to edit buffer";
    static constexpr const char* kCopyPrograms = "Copy  Programs";
    // Bank i's buttons and count stand on the row at kFirstRowTop + kRowStep * i.
    static constexpr int kFirstRowTop = 60;
    static constexpr int kRowStep = 24;

    PstLoaderWindow();
    ~PstLoaderWindow() override;

    // Loading (each starts with reset_ALL). Bank images of 99 x 1024 bytes
    // fill banks 0, 1, ... in order; with exactly one bank, `bank` 0..9
    // preselects source 0 and that destination.
    void Load_BanksToBanks(std::string_view data, const std::string& title, std::int64_t bank);
    // The program messages of the last file split, each into the bank and
    // slot it names; `bank` 0..9 preselects source 0 and that destination.
    void Load_SysexToBanks(const std::string& title, std::int64_t bank);
    // Fills the program list with the bank's 99 slots and shows it in place
    // of the summary.
    void display_Content(std::int64_t bank);
    // "U-1" .. "U-5", "F-1" .. "F-5".
    static std::string BankNameShort(std::int64_t bank);
    // No source or destination, every source button and count hidden, both
    // lists empty.
    void reset_ALL();
    // The selected rows' programs of the bank, in row order, become the
    // library clipboard.
    void CopyFrom_Bank(std::int64_t bank);

    // Choosing and sending.
    void button_Source(std::int64_t bank);
    void button_Destination(std::int64_t bank);
    void PushSend_Action();
    void Send_Bank(std::int64_t source, std::int64_t destination);
    void Send_All();
    // A press at `at` in the program list's viewport; true when it was a
    // contextual press, which the list then never sees.
    bool LDbank_MouseDown(const QPoint& at, Qt::MouseButton button);
    // Places "Done", "Send to Oridinal Locations" and the program list's
    // height by the panel's size.
    void ResizeMe();

    std::int64_t source_Bank = -1;
    std::int64_t destin_Bank = -1;

    // The program of a bank as listed here; none outside the loaded banks or
    // for a slot without a valid image.
    std::optional<TZ_program> listedProgram(std::int64_t bank, std::int64_t slot) const;

    QWidget& panel() const { return *panel_; }
    QMenuBar& MenuPst() const { return *MenuPst_; }
    QLabel& StatC() const { return *StatC_; }
    QTreeWidget& ContList() const { return *ContList_; }
    QTreeWidget& LDbank() const { return *LDbank_; }
    QPushButton& PushL(std::int64_t bank) const { return *PushL_.at(static_cast<std::size_t>(bank)); }
    QPushButton& PushA(std::int64_t bank) const { return *PushA_.at(static_cast<std::size_t>(bank)); }
    QLabel& NoP(std::int64_t bank) const { return *NoP_.at(static_cast<std::size_t>(bank)); }
    QPushButton& PushSend() const { return *PushSend_; }
    QPushButton& PushAll() const { return *PushAll_; }
    QPushButton& ButClose() const { return *ButClose_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr std::size_t kBanks = 10;

    void buildControls();
    void buildMenu();
    // Steps shared by both loads after the transfer banks are filled: keeps
    // them, lists them and shows their buttons; false when none was loaded.
    bool showLoadedBanks();
    void preselect(std::int64_t bank);
    void showInFront();
    // The transfer banks as this window loaded them go back into their slots,
    // so a send writes what is listed whatever another command staged since.
    void restoreTransferBanks() const;
    void fillRow(QTreeWidget& list, const std::array<std::string, 3>& cells) const;

    QWidget* panel_ = nullptr;
    QMenuBar* MenuPst_ = nullptr;
    QLabel* StatC_ = nullptr;
    QTreeWidget* ContList_ = nullptr;
    QTreeWidget* LDbank_ = nullptr;
    std::array<QPushButton*, kBanks> PushL_ {};
    std::array<QPushButton*, kBanks> PushA_ {};
    std::array<QLabel*, kBanks> NoP_ {};
    QPushButton* PushSend_ = nullptr;
    QPushButton* PushAll_ = nullptr;
    QPushButton* ButClose_ = nullptr;
    std::array<std::shared_ptr<BankClass>, kBanks> loaded_ {};
};

// The Bank Loader, made and shown on first use; the same window until it
// closes.
PstLoaderWindow& PstLoader();
// Whether the window exists; asking PstLoader() would create it.
bool pstLoaderExists();
