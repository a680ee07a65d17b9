#pragma once

#include "InstrumentControl.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>

// The simulated instrument as a process of its own on a JACK server, driven
// through its line protocol. The process ends when this object closes its
// standard input; should it not end in time, it is killed by its process id.
// A command that fails or gets no answer in time throws std::runtime_error,
// which fails the test that issued it.
class InstrumentProcess : public InstrumentControl {
public:
    static constexpr int kAnswerTimeoutMs = 5000;

    explicit InstrumentProcess(const QString& executable, const QStringList& arguments = {});
    ~InstrumentProcess() override;
    InstrumentProcess(const InstrumentProcess&) = delete;
    InstrumentProcess& operator=(const InstrumentProcess&) = delete;

    // Whether the process came up with its ports; otherwise why not.
    bool ready() const { return ready_; }
    const QString& failure() const { return failure_; }
    // The full names the JACK server gave.
    const QString& clientName() const { return clientName_; }
    const QString& inputPortName() const { return inputPortName_; }
    const QString& outputPortName() const { return outputPortName_; }
    qint64 processId() const { return process_.processId(); }

    // One command line and its answer line, "ok" and what follows it.
    std::string command(const std::string& line);
    // Connections of the instrument's input and output port.
    std::pair<int, int> connections();
    // Closes the instrument's standard input and waits for it to end.
    void stop();

    void turnKnob(std::int64_t nrpn, std::int64_t value) override;
    void selectProgram(int bank, int program) override;
    void sendIdentityReply() override;
    void sendEditBufferDump() override;
    void sendProgramDump(int bank, int program) override;
    void setSilent(bool silent) override;
    void setAnswerDelay(std::int64_t milliseconds) override;
    void setSplit(std::size_t bytes) override;
    void damageNextDump(Damage damage) override;
    void setGlobal(std::size_t entry, std::uint8_t value) override;
    Bytes editBuffer() override;
    Bytes program(int bank, int program) override;
    Bytes globals() override;
    std::vector<Bytes> received() override;
    void clearReceived() override;

private:
    std::string readLine(int timeoutMs);
    Bytes bytesOf(const std::string& line);

    QProcess process_;
    bool ready_ = false;
    QString failure_;
    QString clientName_;
    QString inputPortName_;
    QString outputPortName_;
};
