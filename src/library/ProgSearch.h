#pragma once

#include "widgets/ArtPalette.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;
class VIMSearchCombo;
class ZubBut;

// The "Search" window: finds a bank program by name and selects it as a
// bank list would. Each opening refills the list from the banks as they are
// then; the window stays open after a hit so the user can search on.
class ProgSearch : public QDialog {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 116;
    static constexpr QRgb kFill = ArtPalette::kMainGround;
    static constexpr const char* kTitle = "Search";
    static constexpr const char* kPrompt = "Search for Program:";
    static constexpr const char* kNotFound = "No program found.";

    explicit ProgSearch(QWidget* parent = nullptr);

    QLabel& STAT() const { return *STAT_; }
    VIMSearchCombo& SearchBox_prg() const { return *SearchBox_prg_; }
    ZubBut& ButSend() const { return *ButSend_; }

    // Fills the list and puts the focus into the box.
    void Event_Open();
    // Opens the window modally, filled afresh, and returns when it closed.
    static void ShowModal();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SearchBox_prg_FOUND(std::int64_t bank, std::int64_t program, const std::string& name);
    void SearchBox_prg_NOTFOUND(bool nothingMatches);

    QLabel* STAT_;
    VIMSearchCombo* SearchBox_prg_;
    ZubBut* ButSend_;
};

// The one Search window, created on first use.
ProgSearch& PROG_SEARCH();
