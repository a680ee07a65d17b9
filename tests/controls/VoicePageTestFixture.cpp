/*
 * Builds the voice edit page the way the main window hosts it and keeps it for tests. The
 * constructor creates it under the test host, opens it, installs its panel hooks and attaches it
 * to the editor surface. It then replaces the window's page switch with a lambda that records each
 * request in calls. Accessors give out its envelope graphs and group geometry, and loadEnvelope
 * writes into the shared edit buffer before a full display.
 */
#include "VoicePageTestFixture.h"

#include "base/DOZ_FileTypes.h"
#include "controls/EditACon.h"
#include "controls/EnvClass.h"
#include "controls/Group_Class.h"
#include "controls/PanelHooks.h"
#include "model/Declaration_Module.h"

namespace {

constexpr std::int64_t kVoicePage = 2;
constexpr int kEditLeft = 20;
constexpr int kEditTop = 112;

} // namespace

VoicePageTest::VoicePageTest()
{
    DOZ_FileTypes::_Initialize();
    page = std::make_unique<EditACon>(host.get());
    page->setVisible(false);
    page->setBounds(kEditLeft, kEditTop, 1110, 634);
    page->open();
    page->installPanelHooks();
    surface.attachVoicePage(page.get());
    // Every request is recorded, but one for the page already in front stops there; since
    // pageInFront starts at 2, a request for 2 only records.
    PanelHooks::OrganizeEdit = [this](std::int64_t wanted) {
        calls.push_back("organize " + std::to_string(wanted));
        if (wanted == pageInFront) {
            return;
        }
        pageInFront = wanted;
        if (wanted == kVoicePage) {
            page->setVisible(true);
            page->ArrangeMe(0);
        }
    };
    PanelHooks::repaintLeftSidePanel = [this] { calls.emplace_back("repaint left side"); };
    page->setVisible(true);
}

VoicePageTest::~VoicePageTest()
{
    PanelHooks::repaintLeftSidePanel = nullptr;
    surface.attachVoicePage(nullptr);
    page.reset();
}

EnvClass& VoicePageTest::amplifierGraph()
{
    return *page->EnvA(3);
}

EnvClass& VoicePageTest::filterGraph()
{
    return *page->EnvA(12);
}

QRect VoicePageTest::shownAt(std::int64_t group)
{
    const Group_Class* panel = page->ParGroupA(group);
    // A missing group, an IsVisible flag of false or a hidden widget each give an empty rectangle.
    if (!panel || !panel->IsVisible || panel->isHidden()) {
        return {};
    }
    return panel->geometry();
}

void VoicePageTest::loadEnvelope(bool filter, int attack, int decay, int sustain, int release)
{
    TZ_program::Image image = Declaration_Module::EVL_EDIT.image();
    // Stages sit two bytes apart and interleave: the filter uses 35, 37, 39 and 41, the amplifier
    // 36, 38, 40 and 42; each value is truncated to one byte.
    const std::size_t first = filter ? 35 : 36;
    image.at(first) = static_cast<std::uint8_t>(attack);
    image.at(first + 2) = static_cast<std::uint8_t>(decay);
    image.at(first + 4) = static_cast<std::uint8_t>(sustain);
    image.at(first + 6) = static_cast<std::uint8_t>(release);
    Declaration_Module::EVL_EDIT.SetData(image);
    Declaration_Module::EVL_EDIT.Display_Sound();
}
