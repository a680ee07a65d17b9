#pragma once

#include "SysexTestFixture.h"
#include "TempPreferencesFolder.h"

#include "sysex/formats/TemplateFamilyTable.h"
#include "templates/TemplateWindow.h"

#include <QString>
#include <string>
#include <vector>

// A template window of each family on the SysEx services' recording MIDI
// world, with its store in a fresh preferences folder; the windows are
// discarded at the end.
class TemplateWindowTest : public SysexTest {
public:
    using Family = TemplateFamilyTable::Family;
    using Image = TZ_program::Image;

    ~TemplateWindowTest() override;

    // A whole program with a name, a valid category and the arpeggiator on.
    static Image templateImage(unsigned seed, const char* name);
    static std::vector<Image> imagesIn(Family family);
    static QString storeOf(Family family);
    // The store's container for these images.
    static QByteArray container(Family family, const std::vector<Image>& images);
    // Everything sent so far, one line per message (SysexTest::traffic).
    std::vector<std::string> sentTraffic() const;

    TemplateWindow& window(Family family);

    TempPreferencesFolder folder;
};
