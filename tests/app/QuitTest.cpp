#include "ShellTestFixture.h"
#include "app/App.h"
#include "app/EditorStartup.h"
#include "app/RealStartupSteps.h"
#include "app/shared/Migration_Module.h"
#include "app/shared/Preferences_Module.h"
#include "app/shared/QuitSaves.h"
#include "editor/EditXWindow.h"
#include "model/Key_Piano_Module.h"

#include <QApplication>
#include <csignal>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/resource.h>

namespace {

const QString kQuestion = "Are you sure you want to exit?";

// Records the saves in the order they run; a save can be told to fail with
// a reason or to raise.
class RecordingSaves : public QuitSaves {
public:
    std::vector<std::string> calls;
    std::string failing;
    std::string raising;

    Outcome stopMidi() override { return save("zubdsipas.ini"); }
    Outcome writeUserBanks() override { return save("qvm5_user.dat"); }
    Outcome writeFactoryBanks() override { return save("qvm5_factory.dat"); }
    Outcome writeMainSettings() override { return save("kolvantr.ini"); }
    void takeWindowRectangle() override { calls.push_back("rectangle"); }
    Outcome writePreferences() override { return save("di1asrf.ini"); }

private:
    Outcome save(const std::string& name)
    {
        calls.push_back(name);
        if (name == raising)
            throw std::runtime_error("stream broke");
        if (name == failing)
            return { QString::fromStdString(name), FileWriteResult::failure("No space left on device") };
        return { QString::fromStdString(name), FileWriteResult::success() };
    }
};

class Quit : public ShellTest {
protected:
    Quit() { previous = Migration_Module::installQuitSaves(&saves); }
    ~Quit() override { Migration_Module::installQuitSaves(previous); }

    RecordingSaves saves;
    QuitSaves* previous = nullptr;
};

TEST_F(Quit, AnsweredNoNothingIsSavedAndTheNextCloseAsksAgain)
{
    prompts.expectYesNo(false, kQuestion).expectYesNo(false, kQuestion);
    EXPECT_TRUE(App::Event_CancelClose());
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_TRUE(saves.calls.empty());
    EXPECT_TRUE(Migration_Module::QuitApp());
    EXPECT_FALSE(Migration_Module::QUITED);
}

TEST_F(Quit, AnsweredYesTheSavesRunInOrderAndLaterRequestsPassWithoutAsking)
{
    prompts.expectYesNo(true, kQuestion);
    EXPECT_FALSE(App::Event_CancelClose());
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_EQ(saves.calls, std::vector<std::string>({
        "zubdsipas.ini", "qvm5_user.dat", "qvm5_factory.dat", "kolvantr.ini", "rectangle", "di1asrf.ini" }));

    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_FALSE(App::Event_CancelClose());
    EXPECT_EQ(saves.calls.size(), 6u);
}

TEST_F(Quit, FailedSavesDoNotStopTheLaterOnesAndAreNamedInOneMessage)
{
    saves.failing = "zubdsipas.ini";
    saves.raising = "kolvantr.ini";
    prompts.expectYesNo(true, kQuestion).expectMessage();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Migration_Module::QuitApp());
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(saves.calls, std::vector<std::string>({
        "zubdsipas.ini", "qvm5_user.dat", "qvm5_factory.dat", "kolvantr.ini", "rectangle", "di1asrf.ini" }));
    ASSERT_EQ(prompts.shown().size(), 2u);
    const QString message = prompts.shown()[1].text;
    EXPECT_TRUE(message.contains("\"zubdsipas.ini\" could not be saved: No space left on device"))
        << message.toStdString();
    EXPECT_TRUE(message.contains("stream broke")) << message.toStdString();
    EXPECT_FALSE(message.contains("di1asrf.ini"));
    EXPECT_NE(errors.find("stream broke"), std::string::npos);
}

// The real saves behind a real start-up on the in-memory MIDI world.
class RealQuit : public ShellTest {
protected:
    void start()
    {
        RealStartupSteps steps(QStringLiteral(AS1_RESOURCE_DIR));
        EditorStartup::startEditor(steps);
    }
};

TEST_F(RealQuit, ClosingTheMainWindowAsksOnceThenWritesEveryFileAndKeepsTheRectangle)
{
    start();
    Key_Piano_Module::MIDIVolume = 55;
    EditX().setGeometry(120, 80, 1100, 700);

    prompts.expectYesNo(false, kQuestion);
    EXPECT_FALSE(EditX().close());
    EXPECT_TRUE(EditX().isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("kolvantr.ini")));

    prompts.expectYesNo(true, kQuestion);
    EXPECT_TRUE(EditX().close());
    EXPECT_FALSE(EditX().isVisible());

    EXPECT_EQ(linesOf("zubdsipas.ini").size(), 10);
    const QStringList settings = linesOf("kolvantr.ini");
    ASSERT_EQ(settings.size(), 49);
    EXPECT_EQ(settings[32], "55");
    const QStringList preferences = linesOf("di1asrf.ini");
    ASSERT_EQ(preferences.size(), 34);
    EXPECT_EQ(preferences.mid(30), QStringList({ "120", "80", "1100", "700" }));

    // The application's own quit request now passes without a question.
    EXPECT_FALSE(App::Event_CancelClose());
    EditX().show();
    EXPECT_TRUE(EditX().close());
}

TEST_F(RealQuit, AQuitRequestAsksBeforeAnyWindowClosesAndANoKeepsEverything)
{
    start();
    prompts.expectYesNo(false, kQuestion);
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    QCoreApplication::sendPostedEvents(qApp, QEvent::Quit);
    EXPECT_TRUE(EditX().isVisible());
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("di1asrf.ini")));

    // Yes: the saves happen once, and the main window then closes without
    // asking again.
    prompts.expectYesNo(true, kQuestion);
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    QCoreApplication::sendPostedEvents(qApp, QEvent::Quit);
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_FALSE(EditX().isVisible());
    EXPECT_EQ(linesOf("di1asrf.ini").size(), 34);
}

TEST_F(RealQuit, AFailingSaveKeepsItsOldFileAndTheLaterSavesStillHappen)
{
    // Lines the editor keeps are written back at quit: a huge one makes the
    // new main settings file too large for the file size limit, which no
    // permission check can fake when tests run as root. The limit leaves
    // room for the bank copies (about 500 KB each).
    const QByteArray old = QByteArray(1024 * 1024, 'k') + "\n";
    folder.put("kolvantr.ini", old);
    start();
    EditX().setGeometry(10, 20, 1000, 600);

    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 768 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    prompts.expectYesNo(true, kQuestion).expectMessage();
    const bool cancelled = Migration_Module::QuitApp();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(cancelled);
    EXPECT_EQ(folder.contentOf("kolvantr.ini"), old);
    EXPECT_EQ(linesOf("zubdsipas.ini").size(), 10);
    EXPECT_EQ(linesOf("di1asrf.ini").mid(30), QStringList({ "10", "20", "1000", "600" }));
    ASSERT_EQ(prompts.shown().size(), 2u);
    const QString message = prompts.shown()[1].text;
    EXPECT_TRUE(message.startsWith("\"kolvantr.ini\" could not be saved: ")) << message.toStdString();
    EXPECT_EQ(message.count('\n'), 0);
}

} // namespace
