/*
 * Runs the simulated instrument as a child process and drives it with one text command per line on
 * standard input, each answered by one line on standard output. The constructor waits for a
 * "ready" line that names the client and its two ports, and only after that does ready_ allow
 * commands. Every InstrumentControl call becomes a command(), which writes the line, waits for the
 * answer and throws unless the answer starts with "ok". Answers that carry bytes come back as hex,
 * which bytesOf() and received() decode. stop(), also run by the destructor, ends the process by
 * closing its input.
 */
#include "InstrumentProcess.h"

#include "InstrumentMessages.h"

#include <QElapsedTimer>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kStartTimeoutMs = 5000;
constexpr int kStopTimeoutMs = 3000;
constexpr const char* kOk = "ok";

// These are the words the process reads after "damage"; None, and any value not listed, sends
// "none".
const char* damageName(SimulatedInstrument::Damage damage)
{
    switch (damage) {
    case SimulatedInstrument::Damage::Length:
        return "length";
    case SimulatedInstrument::Damage::Cut:
        return "cut";
    case SimulatedInstrument::Damage::Bank:
        return "bank";
    case SimulatedInstrument::Damage::Maker:
        return "maker";
    case SimulatedInstrument::Damage::None:
        break;
    }
    return "none";
}

} // namespace

InstrumentProcess::InstrumentProcess(const QString& executable, const QStringList& arguments)
{
    // Its complaints belong in the test's log.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(executable, arguments);
    // Each early return leaves ready_ false and failure_ set, so command() throws instead of
    // talking to a process that never came up.
    if (!process_.waitForStarted(kStartTimeoutMs)) {
        failure_ = QStringLiteral("the instrument process did not start: ") + process_.errorString();
        return;
    }
    std::string first;
    try {
        first = readLine(kStartTimeoutMs);
    } catch (const std::exception& e) {
        failure_ = QString::fromStdString(e.what());
        return;
    }
    const QString line = QString::fromStdString(first);
    if (!line.startsWith(QStringLiteral("ready "))) {
        failure_ = QStringLiteral("the instrument process said: ") + line;
        return;
    }
    // mid(6) drops "ready "; what remains must be exactly three tab-separated names: client, input
    // port and output port.
    const QStringList names = line.mid(6).split(QLatin1Char('\t'));
    if (names.size() != 3) {
        failure_ = QStringLiteral("the instrument process said: ") + line;
        return;
    }
    clientName_ = names[0];
    inputPortName_ = names[1];
    outputPortName_ = names[2];
    ready_ = true;
}

InstrumentProcess::~InstrumentProcess()
{
    stop();
}

void InstrumentProcess::stop()
{
    // Returns at once for a process that has already ended, so calling stop() before the
    // destructor does no harm.
    if (process_.state() == QProcess::NotRunning)
        return;
    // Closing standard input asks the process to end; kill follows only after 3 seconds pass
    // without it exiting.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(kStopTimeoutMs)) {
        process_.kill();
        process_.waitForFinished(kStopTimeoutMs);
    }
}

std::string InstrumentProcess::readLine(int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!process_.canReadLine()) {
        // The remaining time is recomputed each round, so the whole wait stays within timeoutMs
        // however many partial reads arrive.
        const int left = timeoutMs - static_cast<int>(waited.elapsed());
        if (left <= 0 || process_.state() == QProcess::NotRunning)
            throw std::runtime_error("the instrument process gave no answer");
        process_.waitForReadyRead(left);
    }
    QByteArray line = process_.readLine();
    // Both newline and carriage return are cut, so a line ending in CR LF reads the same as one
    // ending in LF alone.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line.toStdString();
}

std::string InstrumentProcess::command(const std::string& line)
{
    if (!ready_)
        throw std::runtime_error("the instrument process is not running");
    process_.write(QByteArray::fromStdString(line + "\n"));
    const std::string answer = readLine(kAnswerTimeoutMs);
    // rfind at position 0 is a prefix test: "ok" and "ok 1 2" pass, while "okay" and "error"
    // throw.
    if (answer != kOk && answer.rfind(std::string(kOk) + " ", 0) != 0)
        throw std::runtime_error("instrument: \"" + line + "\" answered \"" + answer + "\"");
    return answer;
}

std::pair<int, int> InstrumentProcess::connections()
{
    const std::string answer = command("ports");
    int in = 0;
    int out = 0;
    // For example, "ok 1 0" means one connection on the input port and none on the output port.
    if (std::sscanf(answer.c_str(), "ok %d %d", &in, &out) != 2)
        throw std::runtime_error("instrument: unreadable port answer \"" + answer + "\"");
    return { in, out };
}

InstrumentProcess::Bytes InstrumentProcess::bytesOf(const std::string& line)
{
    // Skips "ok "; a bare "ok" leaves empty text, which decodes to no bytes.
    const std::string text = line.size() > 3 ? line.substr(3) : std::string();
    const std::optional<Bytes> bytes = InstrumentMessages::fromHex(text);
    if (!bytes)
        throw std::runtime_error("instrument: unreadable bytes");
    return *bytes;
}

void InstrumentProcess::turnKnob(std::int64_t nrpn, std::int64_t value)
{
    command("knob " + std::to_string(nrpn) + " " + std::to_string(value));
}

void InstrumentProcess::selectProgram(int bank, int program)
{
    command("select " + std::to_string(bank) + " " + std::to_string(program));
}

void InstrumentProcess::sendIdentityReply()
{
    command("identity");
}

void InstrumentProcess::sendEditBufferDump()
{
    command("dump edit");
}

void InstrumentProcess::sendProgramDump(int bank, int program)
{
    command("dump program " + std::to_string(bank) + " " + std::to_string(program));
}

void InstrumentProcess::setSilent(bool silent)
{
    command(silent ? "silent on" : "silent off");
}

void InstrumentProcess::setAnswerDelay(std::int64_t milliseconds)
{
    command("delay " + std::to_string(milliseconds));
}

void InstrumentProcess::setSplit(std::size_t bytes)
{
    command("split " + std::to_string(bytes));
}

void InstrumentProcess::damageNextDump(Damage damage)
{
    command(std::string("damage ") + damageName(damage));
}

void InstrumentProcess::setGlobal(std::size_t entry, std::uint8_t value)
{
    command("global " + std::to_string(entry) + " " + std::to_string(value));
}

InstrumentProcess::Bytes InstrumentProcess::editBuffer()
{
    return bytesOf(command("edit"));
}

InstrumentProcess::Bytes InstrumentProcess::program(int bank, int program)
{
    return bytesOf(command("program " + std::to_string(bank) + " " + std::to_string(program)));
}

InstrumentProcess::Bytes InstrumentProcess::globals()
{
    return bytesOf(command("globals"));
}

std::vector<InstrumentProcess::Bytes> InstrumentProcess::received()
{
    const std::string answer = command("received");
    std::vector<Bytes> messages;
    // The messages follow "ok " as hex words separated by single spaces; "ok F07EF7 B063" gives
    // two messages, one of three bytes and one of two.
    std::size_t at = 3;
    while (at < answer.size()) {
        std::size_t end = answer.find(' ', at);
        if (end == std::string::npos)
            end = answer.size();
        const std::optional<Bytes> message = InstrumentMessages::fromHex(answer.substr(at, end - at));
        if (!message)
            throw std::runtime_error("instrument: unreadable received message");
        messages.push_back(*message);
        at = end + 1;
    }
    return messages;
}

void InstrumentProcess::clearReceived()
{
    command("clear");
}
