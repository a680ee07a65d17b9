#pragma once

#include "model/Hook.h"
#include "platform/widgets/DrawnCanvas.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class EnvClass;
class Group_Class;

// The voice page: the sound's parameter group panels in six rows of 100 px,
// shifted left by a display index and up by the right side panel's scroll
// offset, with the two envelope graphs laid over their envelope groups. The
// page itself paints nothing; the main window shows between its panels.
//
// The main window creates it (hidden) as its page 2, opens it with itself,
// installs its hooks, attaches it to the editor surface and calls ArrangeMe
// whenever it brings the page in front or resizes it. The page reaches the
// window only through PanelHooks (the page switch and the left side panel's
// repaint), so it links nothing of the window.
//
// A single-program file dropped on the page replaces the edit buffer and is
// sent; only the first file of a drop counts.
class EditACon : public DrawnCanvas {
public:
    // The groups that have a panel here; 21 and 22 are never arranged.
    static constexpr std::array<std::int64_t, 17> kGroups
        = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 21, 22 };
    // The groups an arrangement places, in that order.
    static constexpr std::array<std::int64_t, 15> kArrangedGroups
        = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16 };
    static constexpr std::int64_t kAmplifierGroup = 3;
    static constexpr std::int64_t kFilterGroup = 12;
    static constexpr std::int64_t kRowHeight = 100;
    static constexpr std::int64_t kRowCount = 6;
    // Where a graph lies on its group panel.
    static constexpr int kGraphLeft = 438;
    static constexpr int kGraphTop = 13;
    // The display index that hides every group.
    static constexpr std::int64_t kHideAll = 100;
    static constexpr std::int64_t kHideAllOffset = -10000;
    static constexpr std::size_t kPlaceCount = 29; // gLeft and gTop 0..28
    static constexpr std::int64_t kLastGroupLeftRead = 20;
    // Amplifier and filter envelope bytes (attack, decay, sustain, release)
    // and their NRPN numbers.
    static constexpr std::array<std::int64_t, 4> kAmplifierBytes = { 36, 38, 40, 42 };
    static constexpr std::array<std::int64_t, 4> kAmplifierNrpns = { 67, 68, 69, 70 };
    static constexpr std::array<std::int64_t, 4> kFilterBytes = { 35, 37, 39, 41 };
    static constexpr std::array<std::int64_t, 4> kFilterNrpns = { 78, 79, 80, 81 };

    explicit EditACon(QWidget* parent = nullptr);
    ~EditACon() override;

    // The panel of group g; none for a number without one.
    Group_Class* ParGroupA(std::int64_t g) const;
    // The graph of group 3 or 12; none for any other number.
    EnvClass* EnvA(std::int64_t g) const;

    // The left and top the last arrangement computed, by group number.
    std::array<std::int64_t, kPlaceCount> gLeft {};
    std::array<std::int64_t, kPlaceCount> gTop {};

    // Changes only what differs.
    void setBounds(int left, int top, int width, int height);
    // The control of that byte takes the value (and with send stores and
    // sends it).
    void Par_SetValue(std::int64_t index, std::int64_t value, bool send);
    // The graphs take the edit buffer's envelope bytes.
    void SetEnvelopesVCA();
    void SetEnvelopesFLT();
    // Lays the page out for a display index (see the class comment).
    void ArrangeMe(std::int64_t index);

    // Points the voice page's panel hooks (is it shown, show or hide it,
    // arrange it) at this page; they are emptied again when the page goes.
    void installPanelHooks();

    void Event_Open() override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::int64_t horizontalOffset(std::int64_t index) const;
    void placeGraph(std::int64_t group);
    void loadEnvelope(std::int64_t group, const std::array<std::int64_t, 4>& bytes);

    std::map<std::int64_t, Group_Class*> groups_;
    std::map<std::int64_t, EnvClass*> graphs_;
    std::vector<HookConnection> hooks_;
};
