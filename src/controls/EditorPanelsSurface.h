#pragma once

#include "controls/ParameterControlSurface.h"
#include "model/SequencerPageControls.h"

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
// lets its envelope graphs follow the program; attaching the sequencer page
// lets its controls follow the steps, the length showing in panel 99.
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
    // The sequencer page's controls; owner is the page they live on, after
    // whose deletion nothing reaches them (nullptr detaches).
    void attachSequencerPage(QObject* owner, SequencerPageControls* controls);
    SequencerPageControls* sequencerPage() const;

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
    // The sequencer page's share: its controls redraw from the program, the
    // length shows in panel 99. Nothing without them.
    void displaySequenceLength(const TZ_program& program) override;
    void updateSequencer(const TZ_program& program) override;
    void updateSequencerStep(const TZ_program& program, std::int64_t step) override;
    void updateSequencerSlew(const TZ_program& program, std::int64_t step) override;

private:
    // The attached page's controls; its length group, or panel 99 when it
    // names none.
    class SequencerShare : public SequencerPageControls {
    public:
        explicit SequencerShare(EditorPanelsSurface& surface)
            : surface_(surface)
            , panelLength_(surface)
        {
        }
        SequencerControls::NoteGrid* SqS_Surf() override;
        SequencerControls::StepRuler* SHC() override;
        SequencerControls::VelocityLane* SqS_Vel() override;
        SequencerControls::VelocityRow* SqS_CapV() override;
        SequencerControls::SlewRow* SqS_CapS() override;
        SequencerControls::TieRow* SqS_CapT() override;
        SequencerControls::LengthScroller* ScrLen() override;
        SequencerControls::LengthGroup* GroupSeq() override;

    private:
        struct PanelLength : SequencerControls::LengthGroup {
            explicit PanelLength(EditorPanelsSurface& surface)
                : surface_(surface)
            {
            }
            void Par_SetValue_SeqLen(std::int64_t index, std::int64_t value, bool send) override;
            EditorPanelsSurface& surface_;
        };

        template <typename Control> Control* fromPage(Control* (SequencerPageControls::*accessor)())
        {
            SequencerPageControls* page = surface_.sequencerPage();
            return page ? (page->*accessor)() : nullptr;
        }

        EditorPanelsSurface& surface_;
        PanelLength panelLength_;
    };

    SequencerShare sequencerShare_ { *this };
    QPointer<QObject> sequencerOwner_;
    SequencerPageControls* sequencerControls_ = nullptr;

    std::map<std::int64_t, QPointer<Group_Class>> panels_;
    QPointer<TopFrame> frame_;
    QPointer<EditACon> voicePage_;
};
