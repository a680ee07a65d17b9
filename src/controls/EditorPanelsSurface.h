#pragma once

#include "controls/ParameterControlSurface.h"

#include <QPointer>
#include <cstdint>
#include <map>

class EditACon;
class Group_Class;
class TopFrame;

// The editor surface of the main window: the program reaches the group
// panels by their numbers and the program display through it. Values still
// reach the controls' faces first (ParameterControlSurface); a panel then
// copies the face and repaints its box.
//
// The main window attaches its panels once they exist (the top frame's
// four and its program display with attachTopFrame, the voice page's and the
// sequence-length panel by number) and installs the surface. A panel that is
// deleted is forgotten; a number without a panel is never visible and
// repaints nothing. Attaching the voice page attaches its group panels and
// lets its envelope graphs follow the program; the sequencer page's steps
// are the share of the surfaces that derive from this one.
class EditorPanelsSurface : public ParameterControlSurface {
public:
    static constexpr std::int64_t kSequenceLengthPanel = 99;
    static constexpr std::int64_t kSequenceLengthByte = 95;

    // The top frame's group panels and its program display.
    void attachTopFrame(TopFrame* frame);
    // The panel that shows group `number` (replacing any attached before;
    // nullptr detaches).
    void attachPanel(std::int64_t number, Group_Class* panel);
    Group_Class* panel(std::int64_t number) const;
    TopFrame* topFrame() const;
    // The voice page's panels (1..14 and 16) and its two envelope graphs
    // (nullptr detaches them).
    void attachVoicePage(EditACon* page);
    EditACon* voicePage() const;

    // Visible as its owner set it (shown with ShowMe, or marked so by the
    // sequencer page).
    bool isPanelVisible(std::int64_t panel) override;
    void refreshPanel(std::int64_t panel) override;
    void showPanelValue(std::int64_t panel, std::int64_t index, std::int64_t value) override;
    // Names and category texts come as Latin-1, as the instrument and the
    // files hold them.
    void showProgram(const std::string& name, const std::string& category, const std::string& location) override;
    void drawSequencerSwitch() override;
    // The graph of group 3 or 12 follows a stored envelope value, or reloads
    // all of them from the edit buffer; nothing without a voice page.
    void moveEnvelopePoint(std::int64_t graph, std::int64_t stage, std::int64_t value) override;
    void reloadEnvelope(std::int64_t graph) override;
    void displaySequenceLength(const TZ_program& program) override;

private:
    std::map<std::int64_t, QPointer<Group_Class>> panels_;
    QPointer<TopFrame> frame_;
    QPointer<EditACon> voicePage_;
};
