// The transfer windows as a user meets them in the running editor, with the
// simulated instrument at the other end of the cable: the Send, Transmit and
// Receive windows half-way through their programs, and the Bank Loader.
#include "InstrumentContents.h"
#include "InstrumentOnMidiWorld.h"
#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"
#include "app/EditorStartup.h"

#include "editor/EditXWindow.h"
#include "librarian/ListBox_Prog_Class.h"
#include "librarian/P_BANK.h"
#include "midi/MidiSettingsFile.h"
#include "shell/TestSeams.h"
#include "sysex/formats/SysexMessages.h"
#include "transfer/PstLoader.h"
#include "transfer/ReceiveWindow.h"
#include "transfer/TransmitWindow.h"
#include "transfer/WinPrgSend.h"
#include "widgets/MenuTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Half of a bank's 99 programs.
constexpr int kHalfABank = 49;

// The editor started with the instrument plugged in and chosen in its MIDI
// settings, as after an earlier session; the splash has closed. Modal
// transfer windows run the test's script while they show.
class TransferRender : public MainWindowRender {
protected:
    TransferRender()
        : instrument(world)
    {
        const std::string port = std::string(InstrumentOnMidiWorld::kModel) + ":" + InstrumentOnMidiWorld::kName;
        folder.put(QString::fromLatin1(MidiSettingsFile::kFileName),
            QByteArray::fromStdString("0\n0\n0\n" + port + "\n\n" + port + "\noff\noff\noff\noff\n"));
        TestSeams::modalRun = [this](QDialog& dialog) {
            dialog.show();
            if (whenShown)
                whenShown(dialog);
            if (dialog.isVisible())
                dialog.close();
        };
    }

    ~TransferRender() override { TestSeams::modalRun.clear(); }

    EditXWindow& start()
    {
        EditXWindow& window = startEditor();
        // The ports open once the main window is painted, before the splash.
        for (int turn = 0; turn < 20 && EditorStartup::midiStartWaiting(); ++turn)
            QCoreApplication::processEvents();
        passSplash(window, answers());
        return window;
    }

    // What the instrument has sent by now reaches the editor.
    std::function<void()> answers()
    {
        return [this] {
            while (instrument.deliver() > 0) { }
        };
    }

    // Moves time until `done`, or fails after `bound` ms. After each
    // millisecond the event loop runs, paints included, as it does in the
    // running editor between two answers of the instrument: a window that
    // repaints only part of what changed shows it here as there.
    void passUntil(const std::function<bool()>& done, std::int64_t bound = 60000)
    {
        for (std::int64_t waited = 0; !done() && waited < bound; ++waited) {
            passTime(1, answers());
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(done()) << "not reached in " << bound << " ms";
    }

    InstrumentOnMidiWorld instrument;
    std::function<void(QDialog&)> whenShown;
};

TEST_F(TransferRender, TheSendWindowHalfWayThroughAPasteLooksAsStored)
{
    EditXWindow& window = start();
    window.menuItem(u"FileVov208BankManagerLibrarian")->trigger();
    ListBox_Prog_Class& bank = *P_BANK().PrgGrid();
    shown(P_BANK());
    // Six programs of U-1 copied, pasted from U-1 12 on.
    QTest::mouseClick(bank.viewport(), Qt::LeftButton, Qt::NoModifier, bank.visualItemRect(bank.item(0)).center());
    QTest::mouseClick(bank.viewport(), Qt::LeftButton, Qt::ShiftModifier, bank.visualItemRect(bank.item(5)).center());
    bank.EXE_CopyFromBank();
    bank.scrollToItem(bank.item(11));
    QTest::mouseClick(bank.viewport(), Qt::LeftButton, Qt::NoModifier, bank.visualItemRect(bank.item(11)).center());

    QImage picture;
    whenShown = [&](QDialog& dialog) {
        auto& send = static_cast<WinPrgSend&>(dialog);
        send.PushMORE().click();
        send.PushOK().click();
        passUntil([&send] { return send.LB().count() >= 3; });
        picture = shown(send);
        passUntil([&send] { return send.ButDone().isVisible(); });
        send.ButDone().click();
    };
    bank.EXE_PasteToBank();
    EXPECT_TRUE(RenderComparison::matchesStored(picture, QStringLiteral("send-window-mid-transfer")));
}

TEST_F(TransferRender, TheTransmitWindowHalfWayThroughABankLooksAsStored)
{
    EditXWindow& window = start();
    QImage picture;
    whenShown = [&](QDialog& dialog) {
        auto& transmit = static_cast<TransmitWindow&>(dialog);
        transmit.StartCom().click();
        passUntil([&transmit] { return transmit.PBar().value() >= kHalfABank; });
        picture = shown(transmit);
        transmit.PushClose().click();
    };
    prompts.expectYesNo(true);
    window.menuItem(QString::fromLatin1(MenuTable::kTransmitBankFamily), 2)->trigger();
    EXPECT_TRUE(RenderComparison::matchesStored(picture, QStringLiteral("transmit-window-mid-bank")));
}

TEST_F(TransferRender, TheReceiveWindowHalfWayThroughABankLooksAsStored)
{
    EditXWindow& window = start();
    window.menuItem(QString::fromLatin1(MenuTable::kReceiveBankFamily), 1)->trigger();
    ReceiveWindow& receive = M_REC();
    shown(receive);
    receive.StartCom().click();
    passUntil([&receive] { return receive.PBar().value() >= kHalfABank; });
    EXPECT_TRUE(RenderComparison::matchesStored(shown(receive), QStringLiteral("receive-window-mid-bank")));
    receive.PushButton1().click();
}

// The Bank Loader as "Load SysEx File" opens it with a file of all of U-2
// and the first 40 programs of F-3. The window shows the file's whole path,
// so the file lies in a folder of a fixed name; a lock keeps any other run of
// these tests (in parallel, or in another work tree) away from it until this
// one has removed it.
class BankLoaderRender : public TransferRender {
protected:
    static constexpr const char* kFolder = "/tmp/as1-render-banks";

    BankLoaderRender() { EXPECT_TRUE(lock.lock()); }

    ~BankLoaderRender() override
    {
        QDir(QString::fromLatin1(kFolder)).removeRecursively();
        lock.unlock();
    }

    PstLoaderWindow& openLoader()
    {
        std::string content;
        for (int k = 0; k < 99; ++k)
            content += SysexMessages::programWrite(InstrumentContents::slotImage(1, k), 1, k);
        for (int k = 0; k < 40; ++k)
            content += SysexMessages::programWrite(InstrumentContents::slotImage(7, k), 7, k);
        QDir().mkpath(QString::fromLatin1(kFolder));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        file.close();

        EditXWindow& window = start();
        prompts.expectOpenFile(path);
        window.menuItem(u"FileLoadSysexFile")->trigger();
        EXPECT_TRUE(pstLoaderExists());
        PstLoaderWindow& loader = PstLoader();
        shown(loader);
        return loader;
    }

    QLockFile lock { QString::fromLatin1(kFolder) + QStringLiteral(".lock") };
    const QString path = QString::fromLatin1(kFolder) + QStringLiteral("/Two Banks.syx");
};

TEST_F(BankLoaderRender, TheFileJustOpenedLooksAsStored)
{
    PstLoaderWindow& loader = openLoader();
    EXPECT_TRUE(RenderComparison::matchesStored(shown(loader), QStringLiteral("bank-loader-file-opened")));
}

// F-3's programs listed, U-3 chosen as where they go, the fifth program
// picked.
TEST_F(BankLoaderRender, ABankShownForLoadingLooksAsStored)
{
    PstLoaderWindow& loader = openLoader();
    loader.PushL(7).click();
    loader.PushA(2).click();
    QTreeWidget& programs = loader.LDbank();
    QTest::mouseClick(programs.viewport(), Qt::LeftButton, Qt::NoModifier,
        programs.visualItemRect(programs.topLevelItem(4)).center());
    EXPECT_TRUE(RenderComparison::matchesStored(shown(loader), QStringLiteral("bank-loader-bank-shown")));
}

} // namespace
