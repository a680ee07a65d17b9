#pragma once

#include "platform/widgets/DrawnCanvas.h"
#include "widgets/ArtPalette.h"

#include <QString>
#include <array>
#include <cstdint>

class QMimeData;
class Zub_ProgListCont;

// The ten bank lists of the bank page, side by side, one per bank of the
// editor's bank store: users 0..4, factory 5..9, each showing its 99 slots.
// A row click selects the slot, a press in a row's category area re-files
// it, a context click opens its program menu. Bank files dropped on a user
// list load into that bank; an all-banks file dropped anywhere on the
// container opens the Bank Loader. Keys typed here are not taken: they reach
// the page, which passes them to the note player once.
class BankLista_cont : public DrawnCanvas {
public:
    static constexpr int kLists = 10;
    static constexpr int kUserLists = 5;
    static constexpr int kRows = 99;
    static constexpr int kListTop = 20;
    static constexpr int kListWidth = 230;
    static constexpr int kListPitch = 240;
    static constexpr QRgb kBackground = ArtPalette::kMainGround;
    static constexpr QRgb kHeading = 0xD7D7D7;
    static constexpr int kHeadingSize = 14;
    static constexpr int kHeadingBaseline = 16;
    static constexpr int kHeadingInset = 4;

    explicit BankLista_cont(QWidget* parent = nullptr);

    // List i shows bank i.
    Zub_ProgListCont* PBGrid(int i) const;
    void ResizeMe() { }

    // The drop side of files, as the framework's drag events call it; list
    // is the bank list under the pointer, or -1 for the container itself.
    // A ".qvm5_bank" on a user list loads into that bank; a ".qvm5_synth"
    // goes to the Bank Loader; anything else, or a file without a local
    // path, is refused before anything is read.
    bool acceptsDrop(const QMimeData* data, int list) const;
    void DropObject(const QMimeData* data, int list);

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The list's heights follow the container in whole rows of list 0.
    void fitHeights();
    // Answers a framework drag event over the list (-1: the container);
    // true when it was a file drag, which the list itself never takes.
    bool fileDragEvent(QEvent* event, int list);

    std::array<Zub_ProgListCont*, kLists> lists_ {};
};
