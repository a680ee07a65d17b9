#pragma once

#include "SynthOnMidiWorld.h"
#include "platform/midi/MidiWorld.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

// The performance surfaces send to the instrument's destination on the
// in-memory world; the tests compare what it received.
class PerformanceTest : public ::testing::Test {
public:
    using Bytes = std::vector<std::uint8_t>;

protected:
    PerformanceTest()
        : world(SynthOnMidiWorld::install())
    {
        SynthOnMidiWorld::openOutput(world);
    }

    std::vector<Bytes> sent() const
    {
        std::vector<Bytes> packets;
        for (const auto& packet : world.packets())
            packets.push_back(packet.bytes);
        return packets;
    }

    // Mouse events as the platform delivers them: a drag carries the held
    // button.
    static void mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
    static void press(QWidget& widget, QPoint at)
    {
        mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }
    static void drag(QWidget& widget, QPoint at) { mouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    static void release(QWidget& widget, QPoint at)
    {
        mouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    MidiWorld& world;
};
