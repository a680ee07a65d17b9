// The X-Y pad of each generator page and its record in the page's settings
// file: loaded once with the file, kept when the page is left and at quit.
#include "GeneratorPagesTestFixture.h"

#include "app/RealQuitSaves.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "generators/windows/GeneticsPageSetup.h"
#include "generators/windows/MorpherCont.h"
#include "generators/windows/MorpherPageSetup.h"
#include "generators/windows/SndMutCont.h"
#include "performance/PadControl.h"
#include "performance/PadPresetClass.h"
#include "shell/ModPop.h"
#include "shell/PageRegistry.h"
#include "widgets/ZubBut.h"

#include <QFile>

namespace {

using namespace DI1_FunctionsModule;

// One row per generator page: the menu command that opens it, the settings file it writes, where
// its pad must sit, and three hooks that register the page, return its pad (null while the page is
// not built) and run that page's quit-time settings write.
struct PageCase {
    const char* command;
    const char* file;
    QRect padPlace;
    // The preset the pad shows after the first showing without a file.
    std::int64_t startPreset;
    void (*registerPage)();
    PadControl* (*pad)();
    QuitSavesLink::Outcome (*quitSave)(RealQuitSaves&);
};

// The two pages differ in file, pad place and starting preset (1 for Morpher, 0 for Genetics);
// each pad hook checks the page first, so a page that failed to build stops the test at ASSERT_NE
// instead of being dereferenced.
const PageCase kPages[] = {
    { "Morpher", "soundMorph.prfn", { 226, 271, 184, 361 }, 1, &MorpherPageSetup::registerPage,
        [] { return MorpherPageSetup::page() ? &MorpherPageSetup::page()->PadC() : nullptr; },
        [](RealQuitSaves& saves) { return saves.writeMorpherSettings(); } },
    { "Genetics", "soundGen.prfn", { 917, 70, 184, 358 }, 0, &GeneticsPageSetup::registerPage,
        [] { return GeneticsPageSetup::page() ? &GeneticsPageSetup::page()->PadC() : nullptr; },
        [](RealQuitSaves& saves) { return saves.writeGeneticsSettings(); } },
};

// The pad record sits at byte 2000 of the settings file; padRecordIn cuts kRecordLength bytes from
// there, so a shorter file yields a short or empty record and fails the comparisons.
constexpr int kPadRecordAt = 2000;
constexpr int kRecordLength = static_cast<int>(PadPresetClass::kRecordLength);

class GeneratorPadSettings : public GeneratorPagesTest, public ::testing::WithParamInterface<PageCase> {
protected:
    // Discards the editor window and empties the page registry, so the next page case registers
    // and builds its page afresh.
    ~GeneratorPadSettings() override
    {
        EditXWindow::discard();
        PageRegistry::clear();
    }
    // The voice page is organized first, so the menu command that follows is a real switch to the
    // generator page, and going back to kVoicePage later counts as leaving it.
    void host(const PageCase& c)
    {
        c.registerPage();
        EditX().ON_Intro = false;
        OrganizeEdit(kVoicePage);
    }
    // A missing or unreadable file reads as an empty array, which the size and record checks then
    // reject.
    QByteArray onDisk(const PageCase& c) const
    {
        QFile file(folder.filePath(QString::fromLatin1(c.file)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray padRecordIn(const QByteArray& file) { return file.mid(kPadRecordAt, kRecordLength); }
    static QByteArray asBytes(const std::vector<std::uint8_t>& record)
    {
        return QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
    }
    // A pad record named "Saved Pad": A-X row 3, A-Y row 4, B-X row 5, B-Y
    // none, in a settings file that excludes nothing.
    static QByteArray settingsWithPad()
    {
        // Everything outside the name and the four assignment bytes stays zero; the quit test
        // expects +90 and +91 to become 0 and 7 once B-Y is set to 7.
        QByteArray content(2100, '\0');
        const QByteArray name("Saved Pad");
        std::copy(name.begin(), name.end(), content.begin() + kPadRecordAt);
        content[kPadRecordAt + 61] = 3;
        content[kPadRecordAt + 71] = 4;
        content[kPadRecordAt + 81] = 5;
        content[kPadRecordAt + 90] = 0x7F;
        content[kPadRecordAt + 91] = 0x7F;
        return content;
    }
};

TEST_P(GeneratorPadSettings, WithoutAFileThePadKeepsItsPresetAndLeavingThePageWritesItsCurrentRecord)
{
    const PageCase& c = GetParam();
    host(c);
    ModPop::EditorsListMenu(c.command);
    PadControl* pad = c.pad();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->geometry(), c.padPlace);
    EXPECT_FALSE(pad->isHidden());
    EXPECT_EQ(pad->PadPC().Cur_Pad, c.startPreset);
    EXPECT_EQ(pad->Presets().Tag, c.startPreset);

    // A-X row 12 ends up at record byte +61, the same place settingsWithPad puts A-X row 3.
    pad->Set_PadX_A(12);
    // Switching back to the voice page is the step that writes the file; the test makes no
    // quit-time call.
    OrganizeEdit(kVoicePage);
    const QByteArray written = onDisk(c);
    ASSERT_EQ(written.size(), 2100);
    EXPECT_EQ(padRecordIn(written), asBytes(pad->SavePad()));
    EXPECT_EQ(written[kPadRecordAt + 61], 12);
}

TEST_P(GeneratorPadSettings, TheFilesPadRecordBecomesThePadsPresetOnceAndTravelsBackAtQuit)
{
    const PageCase& c = GetParam();
    // The file has to exist before host and the first showing, since the pad reads it only then.
    folder.put(QString::fromLatin1(c.file), settingsWithPad());
    host(c);
    ModPop::EditorsListMenu(c.command);
    PadControl* pad = c.pad();
    ASSERT_NE(pad, nullptr);
    PadPresetClass& presets = pad->PadPC();
    // Appended after the factory presets and selected.
    EXPECT_EQ(presets.Cur_Pad, presets.PST_Factory_Size + 1);
    // One preset past the factory ones: the file's record is both the only addition and the
    // selected preset.
    EXPECT_EQ(presets.Size(), presets.PST_Factory_Size + 1);
    EXPECT_EQ(presets.get_Pad_Name(), "Saved Pad");
    EXPECT_EQ(pad->Pad_X_assign_A().Tag, 3);
    EXPECT_EQ(pad->Pad_Y_assign_A().Tag, 4);
    EXPECT_EQ(pad->Pad_X_assign_B().Tag, 5);
    EXPECT_EQ(pad->Pad_Y_assign_B().Tag, PadPresetClass::kNoParameter);

    // A second showing does not add the record again.
    OrganizeEdit(kVoicePage);
    ModPop::EditorsListMenu(c.command);
    EXPECT_EQ(presets.Size(), presets.PST_Factory_Size + 1);

    // Setting B-Y to 7 after loading must appear in the quit-time write; the expected record is
    // the loaded one with only bytes +90 and +91 changed.
    pad->Set_PadY_B(7);
    RealQuitSaves saves;
    const QuitSavesLink::Outcome outcome = c.quitSave(saves);
    EXPECT_TRUE(outcome.result);
    QByteArray expected = settingsWithPad();
    expected[kPadRecordAt + 90] = 0;
    expected[kPadRecordAt + 91] = 7;
    EXPECT_EQ(padRecordIn(onDisk(c)), padRecordIn(expected));
}

// Each instance is named after its command, giving the suffixes Morpher and Genetics.
INSTANTIATE_TEST_SUITE_P(BothPages, GeneratorPadSettings, ::testing::ValuesIn(kPages),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.command); });

} // namespace
