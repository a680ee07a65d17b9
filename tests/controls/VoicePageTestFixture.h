#pragma once

#include "PanelTestFixture.h"

#include <QRect>
#include <cstdint>
#include <memory>

class EditACon;
class EnvClass;

// The voice page on the real road of an edit, hosted as the main window
// hosts it: created in the window, opened with it, attached to the editor
// surface, its hooks installed. The window's page switch is played by a
// stand-in that, for a page other than the shown one, makes it the shown
// page and lays the voice page out with index 0, as the window does.
class VoicePageTest : public PanelTest {
public:
    VoicePageTest();
    ~VoicePageTest() override;

    // The shown page of the stand-in window; the voice page is in front.
    std::int64_t pageInFront = 2;
    std::unique_ptr<EditACon> page;

    EditACon& voice() { return *page; }
    EnvClass& amplifierGraph();
    EnvClass& filterGraph();
    // Where a group panel is, when shown; an empty rectangle when hidden.
    QRect shownAt(std::int64_t group);
    // The edit buffer's envelope bytes, then a whole-program display, as
    // when a new edit buffer arrives.
    static void loadEnvelope(bool filter, int attack, int decay, int sustain, int release);
};
