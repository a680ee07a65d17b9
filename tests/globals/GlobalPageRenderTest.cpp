#include "InstrumentContents.h"
#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"
#include "globals/Global_Module.h"

#include <string>

namespace {

using GlobalPageRender = MainWindowRender;

// The instrument's global values as its dump brings them, past the router
// that took off the message's start.
std::string globalDump()
{
    std::string message = { '\x01', '\x08', '\x10', '\x0F' };
    for (std::uint8_t value : InstrumentContents::globals())
        message.push_back(static_cast<char>(value));
    message.push_back(static_cast<char>(0xF7));
    return message;
}

TEST_F(GlobalPageRender, ThePageWithTheInstrumentsValuesLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    choose(window, u"mueMainSet");
    Global_Module::Main_Dump(globalDump());
    EXPECT_TRUE(RenderComparison::matchesStored(shown(window), QStringLiteral("global-page")));
}

} // namespace
