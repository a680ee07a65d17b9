/*
 * Poll first shows the connection as off-line, then starts the online test, then requests global
 * data; DeviceInq reads an identity reply and fills in the status text.
 */
#include "midi/ModelSelect.h"

#include "midi/DetectionHooks.h"
#include "midi/MidiScreenHooks.h"
#include "model/On_line_module.h"

#include <QString>

namespace ModelSelect {

namespace {

unsigned byteAt(std::string_view message, std::size_t offset)
{
    // Converts through unsigned char so that bytes above 0x7F come out as 128..255 rather than
    // negative.
    return static_cast<unsigned char>(message[offset]);
}

} // namespace

void Poll()
{
    MidiScreenHooks::showOffLine();
    On_line_module::OnLine_test();
    DetectionHooks::requestGlobalData();
}

void DeviceInq(std::string_view message)
{
    if (message.size() < kShortestReply)
        return;
    QString text = QLatin1String(kUnknownDeviceText);
    if (byteAt(message, kIdentityOffset) == kSynthesizerIdentity && message.size() >= kShortestVersionReply) {
        // For example, a main byte of 0x23 shows as version 2.3: 35 / 16 = 2 and 35 % 16 = 3.
        const unsigned main = byteAt(message, kMainVersionOffset);
        text = QStringLiteral(" AS-1 Main Software version: %1.%2 Voice Software version: %3.%4")
                   .arg(main / 16)
                   .arg(main % 16)
                   .arg(byteAt(message, kVoiceMajorOffset))
                   .arg(byteAt(message, kVoiceMinorOffset));
        On_line_module::ON_LINE = true;
    }
    MidiScreenHooks::showStatusText(text);
}

} // namespace ModelSelect
