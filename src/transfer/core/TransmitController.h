#pragma once

#include "shell/OneShotTimer.h"
#include "transfer/core/TransmitTarget.h"

#include <cstdint>
#include <string>
#include <vector>

// What the Transmit window shows; the controller decides every change.
class TransmitView {
public:
    virtual ~TransmitView() = default;

    virtual void setTitle(const std::string& text) = 0;
    virtual void setStatus(const std::string& text) = 0;
    virtual void setProgress(int value) = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setStartEnabled(bool enabled) = 0;
    virtual void setSlider(int value) = 0;
    virtual void setPeriodCaption(const std::string& text) = 0;
    // Closes the window; its close then reaches Event_Close.
    virtual void closeWindow() = 0;
};

// The pacing of the Transmit window: writes one or more transfer banks into
// the instrument's banks, one program per tick of the shared period, with a
// pause of 300 ms after each bank. The timers are the controller's and end
// with it.
class TransmitController : public TransmitTarget {
public:
    static constexpr int kSliderLayoutValue = 250;
    static constexpr int kBankEndPauseMs = 300;
    static constexpr int kProgressMaximum = 99;

    explicit TransmitController(TransmitView& view);
    ~TransmitController() override;
    TransmitController(const TransmitController&) = delete;
    TransmitController& operator=(const TransmitController&) = delete;

    // Takes the kind and the banks, sets the title and, with autostart,
    // starts the first bank. False for lists that are empty or of unequal
    // length: then nothing is prepared and the window is not to be shown.
    bool ShowAndSend(int kind, const std::vector<std::int64_t>& sources, const std::vector<std::int64_t>& destinations,
        bool autostart);

    void StartSending();
    void StartCom_Action();
    void PushClose_Action();
    void TimerFire_Action();
    void TimerClose_Action();
    void TM_ValueChanged(int value);
    // The window closed, whatever closed it: the user banks' lists redraw,
    // the receive state clears and the timers stop. Runs once.
    void Event_Close();

    bool started() const { return Started; }
    int kind() const { return transmit_TYPE; }
    OneShotTimer& fireTimer() { return TimerFire; }
    OneShotTimer& closeTimer() { return TimerClose; }

    // TransmitTarget
    void setStatus(const std::string& text) override;
    void setProgress(std::int64_t value) override;
    void armProgramTick() override;
    void armBankEnd() override;
    void disableStart() override;

private:
    // A program that should have gone out did not: the transfer stops where
    // it is and the user is told once.
    void stopForConnection();

    TransmitView& view_;
    int transmit_TYPE = 0;
    std::vector<std::int64_t> bank_Source;
    std::vector<std::int64_t> bank_Destin;
    std::size_t INCR = 0;
    bool Started = false;
    bool closed_ = false;
    OneShotTimer TimerFire;
    OneShotTimer TimerClose;
};
