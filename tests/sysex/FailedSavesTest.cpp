#include "FileFrontEndFixture.h"
#include "midi/MidiService.h"
#include "sysex/FileFrontEndSetup.h"
#include "sysex/File_Manager.h"
#include "sysex/Files_Module.h"
#include "sysex/QSnapShots.h"
#include "sysex/ZZZZZ_Files.h"
#include "sysex/formats/SysexMessages.h"

#include <functional>
#include <sys/resource.h>
#include <unistd.h>

using namespace FileTestSupport;

namespace {

// Lets no new file be created, as a folder that takes no files would: the
// save's temporary file cannot be made, and the old file must stay.
class NoNewFiles {
public:
    NoNewFiles()
    {
        getrlimit(RLIMIT_NOFILE, &saved_);
        // The next file would get the lowest free descriptor: a limit at it
        // refuses every new file.
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit limited = saved_;
        limited.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &limited);
    }
    ~NoNewFiles() { setrlimit(RLIMIT_NOFILE, &saved_); }
    NoNewFiles(const NoNewFiles&) = delete;
    NoNewFiles& operator=(const NoNewFiles&) = delete;

private:
    rlimit saved_ {};
};

using FailedSaves = FileFrontEndTest;

} // namespace

TEST_F(FailedSaves, EverySaveLeavesTheOldFileAndTellsWhichFileAndWhy)
{
    FileFrontEndSetup::connect();
    fillBanks(0, 5, 1);
    QSnapShots::AddSnapShot(programWith(namedImage(2, "Snap")));
    const std::string program = SysexMessages::editBufferDump(namedImage(3, "Program"));

    struct Case {
        const char* file;
        std::function<bool()> save;
    };
    const std::vector<Case> cases = {
        { "all.qvm5_synth",
            [] {
                Files_Module::F_SAVE(6);
                return false;
            } },
        { "raw.syx",
            [] {
                Files_Module::F_SAVE(15);
                return false;
            } },
        { "p.qvm5_prg", [&] { return File_Manager::Save_Single_Program_As(program, "Program"); } },
        { "b.qvm5_bank", [] { return File_Manager::Save_Single_Bank_As(2, "Bank"); } },
        { "s.qvm5_lib", [] { return File_Manager::Save_Snap_Shots(""); } },
    };
    // The sanitizer checks an object's type the first time it meets it, and
    // needs free descriptors to do so: every save runs once before they are
    // used up.
    for (const Case& c : cases) {
        prompts->expectSaveFile(path(c.file));
        c.save();
    }
    // The MIDI service's status blink runs from the service's start and has
    // no window to answer it here; a save that yields to the event loop could
    // let it run, and be checked, for the first time without free descriptors.
    MidiService::setMode(MidiService::instance().TimerConn, MidiService::TimerMode::Off);
    for (const Case& c : cases) {
        put(c.file, "old");
        prompts->expectSaveFile(path(c.file)).expectMessage();
        bool saved = true;
        {
            NoNewFiles refused;
            saved = c.save();
        }
        EXPECT_FALSE(saved) << c.file;
        EXPECT_EQ(contentOf(c.file), "old") << c.file;
        const QString message = prompts->shown().back().text;
        EXPECT_TRUE(message.startsWith("\"" + path(c.file) + "\" could not be saved: ")) << message.toStdString();
        EXPECT_GT(message.size(), path(c.file).size() + 26) << "no reason given for " << c.file;
    }

    put("settings.dat", "old");
    prompts->expectMessage();
    {
        NoNewFiles refused;
        EXPECT_FALSE(ZZZZZ::Save_Settings(pathText("settings.dat"), "longer than two bytes"));
    }
    EXPECT_EQ(contentOf("settings.dat"), "old");
    EXPECT_TRUE(ZZZZZ::Save_Settings(pathText("settings.dat"), "new"));
    EXPECT_EQ(contentOf("settings.dat"), "new");
    EXPECT_EQ(ZZZZZ::Open_File(pathText("settings.dat")), "new");
    EXPECT_EQ(ZZZZZ::Open_File(pathText("missing.dat")), "");
    EXPECT_THROW(ZZZZZ::Open_File(dir.path().toStdString()), std::runtime_error);
}
