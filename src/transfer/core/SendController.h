#pragma once

#include "shell/OneShotTimer.h"
#include "transfer/core/ProgramWriteEntry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the Send window shows; the controller decides every change.
class SendView {
public:
    virtual ~SendView() = default;

    virtual void setLineA(const std::string& text) = 0;
    virtual void setLineB(const std::string& text) = 0;
    virtual void clearList() = 0;
    virtual void addListRow(const std::string& text) = 0;
    virtual void setDoneVisible(bool visible) = 0;
    // The extended view: the interval row, the list and "DONE" show.
    virtual void setExtended(bool on) = 0;
    virtual void setSlider(int value) = 0;
    virtual int sliderValue() const = 0;
    virtual void setPeriodCaption(const std::string& text) = 0;
    // Closes the window; its close then reaches Event_Close.
    virtual void closeWindow() = 0;
};

// The spooler of the Send window: a queue of prepared program writes for
// slots of one bank, sent one per tick of the shared period after the user's
// OK. The editor's bank takes exactly the programs whose messages went out,
// each at the bank and slot its message names. The armed timer is the only
// sign of a running send.
class SendController {
public:
    static constexpr int kSliderLayoutValue = 150;
    // A fill never holds more than a bank's slots.
    static constexpr std::size_t kMaxEntries = 99;

    explicit SendController(SendView& view);
    ~SendController();
    SendController(const SendController&) = delete;
    SendController& operator=(const SendController&) = delete;

    void set_Boxes(const std::string& lineA, const std::string& lineB);
    // Empties the queue and its prepared copies.
    void reset_BCKP();
    // The write message for (bank, slot), or nothing for a bank outside
    // 0..9, a slot outside 0..98 or a program that is not a valid image.
    static std::string Make_Write_Program(const TZ_program& program, std::int64_t bank, std::int64_t slot);

    // Fills the queue for a bank: entry k writes source(k) into slots[k].
    // Every message is made before anything is queued; when one is refused
    // (the source is missing or not a valid image, or the address is out of
    // range) nothing is queued, one line goes to standard error and the
    // result is false.
    bool fillQueue(std::int64_t bank, const std::vector<std::int64_t>& slotList,
        const std::function<const TZ_program*(std::size_t k)>& source);

    void PushOK_Action();
    void PushCAN_Action();
    void PushMORE_Action();
    void ButDone_Action();
    void TM_ValueChanged(int value);
    void TimerSpool_Action();
    // A click on the window outside its controls.
    void Event_MouseDown();
    // The window closed, whatever closed it. Runs once.
    void Event_Close();

    void a_More(bool on);
    void Transmit_Start_PRG();
    void Transmit_Continue_PRG();
    void Transmit_Stop_Prg();
    void refreshTheBank_Prg();

    const std::vector<ProgramWriteEntry>& entries() const { return entries_; }
    std::int64_t destinationBank() const { return bank_; }
    bool isMore() const { return isMore_; }
    OneShotTimer& spoolTimer() { return TimerSpool; }

private:
    // Sends entry k and shows it; false (the send stopped) when it did not
    // go out.
    bool sendEntry(std::size_t k);
    void armTimer();

    SendView& view_;
    std::vector<ProgramWriteEntry> entries_;
    std::vector<bool> sent_;
    std::size_t DATA_INCR = 0;
    std::int64_t bank_ = 0;
    bool isMore_ = false;
    bool closed_ = false;
    OneShotTimer TimerSpool;
};
