/*
 * Checks the marshaller that carries MIDI input blocks from any thread to a callback. Posts only
 * queue; the callback runs later, on the thread that turns the Qt event loop, once per block and
 * in posting order, with port, source and bytes as posted. The second test has the callback turn
 * the event loop itself, as a modal window would, and expects later blocks to be delivered from
 * inside that nested loop.
 */
#include "platform/midi/MidiInputMarshaller.h"

#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace {

struct Delivered {
    MidiObjectRef port;
    MidiObjectRef source;
    std::vector<std::uint8_t> bytes;
    QThread* thread;
};

TEST(MidiInputMarshallerTest, BlocksFromAnotherThreadArriveOnTheUiThreadInOrder)
{
    constexpr int kBlocks = 1000;
    std::vector<Delivered> delivered;
    MidiInputMarshaller marshaller([&](MidiObjectRef port, MidiObjectRef source, std::vector<std::uint8_t> bytes) {
        delivered.push_back({ port, source, std::move(bytes), QThread::currentThread() });
    });

    std::thread producer([&] {
        for (int i = 0; i < kBlocks; ++i) {
            // Ports alternate 1, 2, 1, …; the two bytes split i into its low seven bits and the
            // rest, so block 300 carries {44, 2} and every block is distinct.
            marshaller.post(static_cast<MidiObjectRef>(1 + i % 2), 7,
                { static_cast<std::uint8_t>(i & 0x7F), static_cast<std::uint8_t>(i >> 7) });
        }
    });
    producer.join();
    EXPECT_TRUE(delivered.empty()) << "nothing is handed on outside the event loop";

    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.size() == kBlocks; }, 10000));
    for (int i = 0; i < kBlocks; ++i) {
        const Delivered& d = delivered[static_cast<std::size_t>(i)];
        ASSERT_EQ(d.bytes,
            (std::vector<std::uint8_t> { static_cast<std::uint8_t>(i & 0x7F), static_cast<std::uint8_t>(i >> 7) }))
            << "block " << i;
        EXPECT_EQ(d.port, static_cast<MidiObjectRef>(1 + i % 2));
        EXPECT_EQ(d.source, 7u);
        EXPECT_EQ(d.thread, QThread::currentThread());
    }
    EXPECT_EQ(marshaller.pending(), 0u);
}

TEST(MidiInputMarshallerTest, AHandlerThatTurnsTheEventLoopDoesNotHoldBackLaterBlocks)
{
    std::vector<int> started;
    MidiInputMarshaller* self = nullptr;
    MidiInputMarshaller marshaller([&](MidiObjectRef, MidiObjectRef, std::vector<std::uint8_t> bytes) {
        started.push_back(bytes.at(0));
        if (bytes.at(0) == 1) {
            // As a modal box would: the next blocks arrive while this one
            // is still being handled.
            self->post(1, 1, { 3 });
            // Blocks 2 and 3 can only start here, inside the nested wait, so the order 1, 2, 3
            // shows that a busy handler defers nothing.
            EXPECT_TRUE(QTest::qWaitFor([&] { return started.size() == 3; }, 5000));
        }
    });
    self = &marshaller;
    marshaller.post(1, 1, { 1 });
    marshaller.post(1, 1, { 2 });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.size() == 3; }, 5000));
    EXPECT_EQ(started, (std::vector<int> { 1, 2, 3 }));
}

} // namespace
