// The JACK server goes away in the middle of a bank receive or a bank
// transmit. Over a server of the test's own (never the one the other tests
// share): the editor does not hang, the transfer says where it stopped and
// that the connection is gone, what came through before stays while no other
// slot counts as received or written, and the editor still quits.
#include "EndToEndTest.h"

#ifdef AS1_E2E_OVER_JACK

#include "ModalScript.h"
#include "app/App.h"
#include "base/Migration_Module.h"
#include "model/Declaration_Module.h"
#include "model/ProgramPlaceTexts.h"
#include "sysex/Program_Module.h"
#include "transfer/ReceiveWindow.h"
#include "transfer/TransmitWindow.h"
#include "transfer/Window_Menus_Commands.h"
#include "transfer/core/BankClass.h"
#include "transfer/core/Transmit_Support.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <optional>
#include <utility>

namespace {

using Bytes = EndToEndTest::Bytes;

// A dummy JACK server under a name no other server on the machine has.
class PrivateJackServer {
public:
    static constexpr int kStartMs = 10000;
    static constexpr int kStopMs = 10000;

    explicit PrivateJackServer(QString name = QStringLiteral("as1-loss-%1").arg(QCoreApplication::applicationPid()))
        : name_(std::move(name))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("JACK_NO_AUDIO_RESERVATION"), QStringLiteral("1"));
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(QStringLiteral("jackd"),
            { QStringLiteral("--no-realtime"), QStringLiteral("-n"), name_, QStringLiteral("-d"),
                QStringLiteral("dummy"), QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-p"),
                QStringLiteral("1024") });
        if (!server_.waitForStarted(kStartMs))
            return;
        // Asked until it answers or ends, within the bound.
        up_ = QTest::qWaitFor([this] { return server_.state() != QProcess::Running || answers(); }, kStartMs)
            && server_.state() == QProcess::Running;
    }
    ~PrivateJackServer() { stop(); }
    PrivateJackServer(const PrivateJackServer&) = delete;
    PrivateJackServer& operator=(const PrivateJackServer&) = delete;

    const QString& name() const { return name_; }
    bool up() const { return up_; }
    QString log() { return QString::fromLocal8Bit(server_.readAll()); }

    // Stops it as a user or the system would, with a plain kill; it goes on
    // to unregister from JACK's shared memory itself.
    bool stop()
    {
        if (server_.state() == QProcess::NotRunning)
            return true;
        ::kill(static_cast<pid_t>(server_.processId()), SIGTERM);
        return server_.waitForFinished(kStopMs);
    }

    // What is left in /dev/shm under this server's name: a server stopped
    // while clients were connected leaves their semaphores behind, and its
    // entry in JACK's registry of servers, which no later server of another
    // name would ever clear (eight such entries and no server starts on the
    // machine any more). Removed once the server and its clients are gone;
    // false when something stays.
    bool removeLeftovers() const
    {
        // A server started under the same name takes the dead one's entry
        // over, and gives it back when it stops with no client.
        if (registered())
            PrivateJackServer(name_).stop();
        const QDir shm(QStringLiteral("/dev/shm"));
        const QStringList mine
            = shm.entryList({ QStringLiteral("jack_sem.*_%1_*").arg(name_), QStringLiteral("jack_%1_*").arg(name_) },
                QDir::Files | QDir::System | QDir::Hidden);
        bool removed = true;
        for (const QString& entry : mine)
            removed = QFile::remove(shm.filePath(entry)) && removed;
        return removed && shm.entryList({ QStringLiteral("*%1*").arg(name_) }, QDir::AllEntries).isEmpty()
            && !registered();
    }

private:
    // Whether JACK's registry of servers names this server ("jack-UID:NAME:").
    bool registered() const
    {
        QFile registry(QStringLiteral("/dev/shm/jack-shm-registry"));
        return registry.open(QIODevice::ReadOnly)
            && registry.readAll().contains(QByteArray(':' + name_.toLocal8Bit() + ':'));
    }

    bool answers()
    {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("JACK_DEFAULT_SERVER"), name_);
        environment.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral("jack_lsp"), {});
        return probe.waitForFinished(kStartMs) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }

    QString name_;
    QProcess server_;
    bool up_ = false;
};

// Points the editor and the instrument process at the private server while
// the test runs, and lets no client start a server of its own once it is
// gone.
class JackServerLossRoad : public EndToEndTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.up()) << "the private JACK server did not start: " << server_.log().toStdString();
        for (const char* name : { "JACK_DEFAULT_SERVER", "JACK_NO_START_SERVER" }) {
            if (qEnvironmentVariableIsSet(name))
                saved_.emplace_back(name, qgetenv(name));
            else
                saved_.emplace_back(name, std::nullopt);
        }
        qputenv("JACK_DEFAULT_SERVER", server_.name().toLocal8Bit());
        qputenv("JACK_NO_START_SERVER", "1");
        EndToEndTest::SetUp();
    }

    void TearDown() override
    {
        EndToEndTest::TearDown();
        EXPECT_TRUE(server_.stop());
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
        EXPECT_TRUE(server_.removeLeftovers()) << "entries of the private server stay in /dev/shm";
    }

    PrivateJackServer server_;

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

constexpr int kReceiveMode = 8;
constexpr int kBank = 7;
constexpr int kPrograms = 99;
// Received before the server goes.
constexpr int kReceivedFirst = 20;
constexpr int kWaitMs = 20000;
const QString kCheckConnection = QStringLiteral("Check connection.");

TEST_F(JackServerLossRoad, AReceiveWhoseServerIsKilledStopsWithAMessageAndKeepsWhatArrived)
{
    startEditor();
    std::vector<Bytes> theirs;
    std::vector<Bytes> before;
    for (int k = 0; k < kPrograms; ++k) {
        theirs.push_back(instrument().program(kBank, k));
        before.push_back(editorSlot(kBank, k));
    }
    // Asking whether to request again would be pointless: the connection is
    // gone, and the receive says so.
    prompts->expectMessage(kCheckConnection);

    Window_Menus::Menu_Receive(kReceiveMode);
    ReceiveWindow& window = M_REC();
    window.StartCom().click();
    ASSERT_TRUE(waitFor([&] { return window.PBar().value() >= kReceivedFirst; }, kWaitMs));
    ASSERT_TRUE(server_.stop()) << "the server did not stop";

    EXPECT_TRUE(waitFor([&] { return prompts->allShown(); }, kWaitMs));
    ReceiveController& receive = window.controller();
    EXPECT_FALSE(receive.requestTimer().isActive());
    EXPECT_FALSE(receive.timeOutTimer().isActive());
    EXPECT_TRUE(window.isVisible());
    const int received = window.PBar().value();
    EXPECT_EQ(window.Stat().text(),
        QStringLiteral("Stopped: F-3: %1 could not be requested.").arg(received + 1, 2, 10, QLatin1Char('0')));
    for (int k = 0; k < kPrograms; ++k) {
        const auto at = static_cast<std::size_t>(k);
        EXPECT_EQ(editorSlot(kBank, k), k < received ? theirs[at] : before[at]) << "program " << k;
    }
    window.PushButton1().click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(Program_Module::Receive_ON);
}

// F-2 is written from a transfer bank of programs the editor does not hold,
// one after another; each takes about half a second in its paced pieces.
constexpr int kTransmittedBank = 6;
constexpr int kWrittenFirst = 3;

TZ_program programFor(int slot)
{
    TZ_program program;
    program.INITIALIZE();
    for (std::size_t k = 0; k < 100; ++k)
        program.image()[k] = static_cast<std::uint8_t>((slot * 37 + static_cast<int>(k) * 11) % 100);
    program.SetNameA("LOSS " + std::to_string(slot));
    return program;
}

TEST_F(JackServerLossRoad, ATransmitWhoseServerIsKilledStopsWithAMessageAndTheEditorStillQuits)
{
    startEditor();
    WinPrgSend_supportModule::TimerSpoolPeriod = 1;
    BankClass& bank = Transmit_Support::placeNew(kTransmittedBank);
    std::vector<Bytes> before;
    for (int k = 0; k < kPrograms; ++k) {
        bank.PRG[static_cast<std::size_t>(k)] = programFor(k);
        before.push_back(editorSlot(kTransmittedBank, k));
    }
    prompts->expectMessage(kCheckConnection);

    int written = -1;
    QString status;
    const ModalScript script([&](QDialog& dialog) {
        auto& window = static_cast<TransmitWindow&>(dialog);
        window.StartCom().click();
        // The bar shows the last program written.
        ASSERT_TRUE(waitFor([&] { return window.PBar().value() >= kWrittenFirst; }, kWaitMs));
        ASSERT_TRUE(server_.stop()) << "the server did not stop";
        // Once RtMidi's ring was full, its send used to wait here for ever.
        TransmitController& transmit = window.controller();
        EXPECT_TRUE(
            waitFor([&] { return !transmit.fireTimer().isActive() && !transmit.closeTimer().isActive(); }, kWaitMs))
            << "the transmit did not stop";
        EXPECT_TRUE(prompts->allShown());
        written = window.PBar().value();
        status = window.Stat().text();
        window.PushClose().click();
    });
    bank.Send_Bank(kTransmittedBank, false);

    ASSERT_GE(written, kWrittenFirst);
    EXPECT_EQ(status.toStdString(),
        "Stopped: " + Vozavor_DI1_Module::FormatPrg(kTransmittedBank, written + 1) + " was not written.");
    for (int k = 0; k < kPrograms; ++k) {
        const auto at = static_cast<std::size_t>(k);
        EXPECT_EQ(editorSlot(kTransmittedBank, k), k <= written ? bank.PRG[at].GetData() : before[at])
            << "program " << k;
    }

    // Quit asks, and every save runs: a failed one would say so.
    prompts->expectYesNo(true, QString::fromLatin1(Migration_Module::kQuitQuestion));
    EXPECT_FALSE(App::Event_CancelClose());
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_TRUE(prompts->allShown());
}

} // namespace

#endif
