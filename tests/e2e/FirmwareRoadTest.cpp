// Sending an operating-system update to the instrument.
#include "EndToEndTest.h"
#include "firmware/OsUpdateChooser.h"
#include "firmware/OsUpdateTransfer.h"
#include "shell/MenuHandlers.h"
#include "shell/TestSeams.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using FirmwareRoad = EndToEndTest;

// The updater's 30 s wait and 10 s close, with room to spare.
constexpr int kUpdateWaitMs = 60000;

TEST_F(FirmwareRoad, AnUpdateReachesTheInstrumentByteForByteAndNothingElse)
{
    startEditor();
    // Over JACK the wait is only recorded, so the run stays short; in
    // process the MIDI world records it on the fake clock.
    std::vector<double> waits;
    const auto previousWait = TestSeams::takeInWait.current();
    if (overJack())
        TestSeams::takeInWait = [&waits](double seconds) { waits.push_back(seconds); };

    // Two messages with the maker's header and a command the instrument
    // does not know, so it only takes them in.
    Bytes first { 0xF0, 0x00, 0x40, 0x05, 0x7E };
    for (int i = 0; i < 60; ++i)
        first.push_back(static_cast<std::uint8_t>(i));
    first.push_back(0xF7);
    const Bytes second { 0xF0, 0x00, 0x40, 0x05, 0x7E, 0x11, 0x22, 0xF7 };
    QTemporaryDir dir;
    const QString path = dir.filePath("os.syx");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const Bytes* message : std::initializer_list<const Bytes*> { &first, &second })
            file.write(reinterpret_cast<const char*>(message->data()), static_cast<qint64>(message->size()));
    }
    prompts->expectOpenFile(path);

    bool closed = false;
    const auto previous = TestSeams::modalRun.current();
    TestSeams::modalRun = [&](QDialog& dialog) {
        dialog.show();
        if (auto* chooser = dynamic_cast<OsUpdateChooser*>(&dialog)) {
            chooser->PushBut().click();
            return;
        }
        static_cast<OsUpdateTransfer&>(dialog).StartCom().click();
        // The window is deleted once it has closed, maybe while this waits.
        const QPointer<QDialog> window(&dialog);
        closed = waitFor([&] { return !window || !window->isVisible(); }, kUpdateWaitMs);
    };
    EXPECT_EQ(MenuHandlers::registered().invoke(u"Help_OSUpdate"), std::optional<bool>(false));
    TestSeams::modalRun = previous;
    TestSeams::takeInWait = previousWait;

    EXPECT_TRUE(closed);
    const std::vector<Bytes> received = receivedBeforeMarker();
    EXPECT_EQ(received, (std::vector<Bytes> { first, second })) << describe(received);
    if (overJack()) {
        EXPECT_EQ(waits, std::vector<double> { 30.0 });
    }
}

} // namespace
