#pragma once

#include "model/ReceiveWindowLink.h"
#include "shell/OneShotTimer.h"

#include <cstdint>
#include <string>

// What the Receive window shows; the controller decides every change.
class ReceiveView {
public:
    virtual ~ReceiveView() = default;

    virtual void setTitle(const std::string& text) = 0;
    virtual void setStatus(const std::string& text) = 0;
    virtual void setProgress(int value) = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void showWindow() = 0;
    // Closes the window; its close then reaches Event_Close.
    virtual void closeWindow() = 0;
};

// The bank receive: one single-program request at a time, each sent 10 ms
// after the previous program arrived and guarded by a 1200 ms time-out that
// asks whether to send it again. The arriving dumps are stored and chained
// by the SysEx receive path, which reaches this controller through the
// receive window link while the window exists.
//
// While the question is open nothing is requested: a dump that arrives then
// is stored and moves the pending request on, and the answer decides whether
// that request goes out; stopped there, the window says the slot was not
// requested, since nothing asked for is missing. Once the user stops (or the
// connection is lost), nothing more is requested and no dump is taken until
// "Start".
class ReceiveController : public ReceiveWindowLink {
public:
    static constexpr int kRequestDelayMs = 10;
    static constexpr int kTimeOutMs = 1200;
    static constexpr int kProgressMaximumBefore = 128;
    static constexpr int kProgressMaximum = 100;
    // Receive modes: 1..10 one bank (mode - 1), 11 the five user banks.
    static constexpr std::int64_t kAllUserBanks = 11;
    static constexpr const char* kTimeOutQuestion = "Data not received or received incomplete - request again?";

    explicit ReceiveController(ReceiveView& view);
    ~ReceiveController() override;
    ReceiveController(const ReceiveController&) = delete;
    ReceiveController& operator=(const ReceiveController&) = delete;

    // Sets the receive mode and, for modes 1..11, names it and shows the
    // window. Nothing is requested before "Start".
    void ShowMe(std::int64_t mode);
    void Event_Activate();
    void StartCom_Action();
    void PushButton1_Action();
    void Timer1_Action();
    void TimerREC_Action();
    // The window closed, whatever closed it: the timers stop, every bank's
    // lists redraw and the receive state clears. Runs once per showing.
    void Event_Close();

    OneShotTimer& requestTimer() { return Timer1; }
    OneShotTimer& timeOutTimer() { return TimerREC; }

    // ReceiveWindowLink
    void Fire_Req(std::int64_t type, std::int64_t bank, std::int64_t program) override;
    void setProgress(std::int64_t value) override;
    void setStatus(const std::string& text) override;
    void close() override;
    bool takesDumps() const override { return !stopped_; }

private:
    // Sends the pending request with its time-out; without a way to the
    // instrument the receive stops there and says so.
    void request();
    void connectionLost();
    // Nothing more is requested and no dump is taken, until "Start".
    void stop(const std::string& status);
    // "U-3: 07": the slot of the pending request.
    std::string pendingSlot() const;

    ReceiveView& view_;
    std::int64_t FireReq = 0;
    std::int64_t FireHH = 0;
    std::int64_t FireLL = 0;
    bool open_ = false;
    bool asking_ = false;
    bool stopped_ = false;
    // Whether the pending request went out: the receive moves on to a slot
    // before asking for it.
    bool requested_ = false;
    OneShotTimer Timer1;
    OneShotTimer TimerREC;
};
