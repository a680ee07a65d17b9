#pragma once

#include "PhantomFixture.h"

#include "base/FileH.h"
#include "phantom/PhanSnd.h"
#include "platform/midi/MidiWorld.h"

#include <QImage>

// The "Phantom Banks" window opened by its window code over a collection of
// three banks ("Bass", "Lead", "Pad"), with timers driven by hand and the
// instrument a destination of the in-memory MIDI world.
class PhantomWindowTest : public PhantomTest {
protected:
    PhantomWindowTest();
    ~PhantomWindowTest() override;

    // Opens (or brings forward) the window through window code 508 and lets
    // its fill timer fire.
    PhanSndWindow& openWindow();
    PhantomClass& collection() const { return *FileH::PhC; }
    // The packets sent since the last clear, each as its bytes.
    std::vector<std::vector<std::uint8_t>> sentPackets() const;
    QImage grab(QWidget& widget) const;
    // The trimmed name of a program of the collection's bank.
    std::string nameAt(std::int64_t bank, std::int64_t program) const;
    // Selects the rows of the window's program list.
    void selectRows(const std::vector<std::int64_t>& rows);

    MidiWorld* world = nullptr;
};
