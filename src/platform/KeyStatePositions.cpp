#include "platform/KeyStatePositions.h"

#include <array>
#include <utility>

namespace KeyStatePositions {

namespace {

constexpr int kPositionCount = 128;
// The kernel's key numbers are the keyboard's own scan codes for the main
// block; keycodes of the keyboard extension add this offset.
constexpr quint32 kXkbOffset = 8;
constexpr quint32 kExtendedPrefix = 0x100;

// Scan code of the main block (no prefix) and its position.
constexpr std::pair<quint32, int> kMainBlock[] = {
    { 1, 53 }, // Escape
    { 2, 18 }, { 3, 19 }, { 4, 20 }, { 5, 21 }, { 6, 23 }, // 1 2 3 4 5
    { 7, 22 }, { 8, 26 }, { 9, 28 }, { 10, 25 }, { 11, 29 }, // 6 7 8 9 0
    { 12, 27 }, { 13, 24 }, { 14, 51 }, { 15, 48 }, // - = Backspace Tab
    { 16, 12 }, { 17, 13 }, { 18, 14 }, { 19, 15 }, { 20, 17 }, // q w e r t
    { 21, 16 }, { 22, 32 }, { 23, 34 }, { 24, 31 }, { 25, 35 }, // y u i o p
    { 26, 33 }, { 27, 30 }, { 28, 36 }, { 29, 59 }, // [ ] Return, left Control
    { 30, 0 }, { 31, 1 }, { 32, 2 }, { 33, 3 }, { 34, 5 }, // a s d f g
    { 35, 4 }, { 36, 38 }, { 37, 40 }, { 38, 37 }, // h j k l
    { 39, 41 }, { 40, 39 }, { 41, 50 }, { 42, 56 }, { 43, 42 }, // ; ' ` left Shift backslash
    { 44, 6 }, { 45, 7 }, { 46, 8 }, { 47, 9 }, { 48, 11 }, // z x c v b
    { 49, 45 }, { 50, 46 }, { 51, 43 }, { 52, 47 }, { 53, 44 }, // n m , . /
    { 54, 60 }, { 55, 67 }, { 56, 58 }, { 57, 49 }, { 58, 57 }, // right Shift, keypad *, left Alt, Space, Caps Lock
    { 59, 122 }, { 60, 120 }, { 61, 99 }, { 62, 118 }, { 63, 96 }, // F1 .. F5
    { 64, 97 }, { 65, 98 }, { 66, 100 }, { 67, 101 }, { 68, 109 }, // F6 .. F10
    { 71, 89 }, { 72, 91 }, { 73, 92 }, { 74, 78 }, // keypad 7 8 9 -
    { 75, 86 }, { 76, 87 }, { 77, 88 }, { 78, 69 }, // keypad 4 5 6 +
    { 79, 83 }, { 80, 84 }, { 81, 85 }, { 82, 82 }, { 83, 65 }, // keypad 1 2 3 0 .
    { 86, 10 }, { 87, 103 }, { 88, 111 }, // the key beside left Shift, F11, F12
};

// The keys of the extended block, as the kernel numbers them and as the
// keyboard's prefixed scan code names them.
struct Extended {
    quint32 kernel;
    quint32 scan;
    int position;
};
constexpr Extended kExtendedBlock[] = {
    { 96, 0x1C, 76 }, // keypad Enter
    { 97, 0x1D, 62 }, // right Control
    { 98, 0x35, 75 }, // keypad /
    { 100, 0x38, 61 }, // right Alt
    { 102, 0x47, 115 }, // Home
    { 103, 0x48, 126 }, // Up
    { 104, 0x49, 116 }, // Page Up
    { 105, 0x4B, 123 }, // Left
    { 106, 0x4D, 124 }, // Right
    { 107, 0x4F, 119 }, // End
    { 108, 0x50, 125 }, // Down
    { 109, 0x51, 121 }, // Page Down
    { 110, 0x52, 114 }, // Insert, where the help key sits
    { 111, 0x53, 117 }, // Delete
    { 125, 0x5B, 55 }, // left system key
    { 126, 0x5C, 54 }, // right system key
};

int mainBlock(quint32 scanCode)
{
    for (const auto& [scan, position] : kMainBlock) {
        if (scan == scanCode)
            return position;
    }
    return kNoPosition;
}

} // namespace

int fromXkbKeycode(quint32 keycode)
{
    if (keycode < kXkbOffset)
        return kNoPosition;
    const quint32 kernel = keycode - kXkbOffset;
    for (const Extended& key : kExtendedBlock) {
        if (key.kernel == kernel)
            return key.position;
    }
    return mainBlock(kernel);
}

int fromWindowsScanCode(quint32 scanCode)
{
    if (scanCode & kExtendedPrefix) {
        const quint32 scan = scanCode & ~kExtendedPrefix;
        for (const Extended& key : kExtendedBlock) {
            if (key.scan == scan)
                return key.position;
        }
        return kNoPosition;
    }
    return mainBlock(scanCode);
}

int fromMacVirtualKey(quint32 virtualKey)
{
    return virtualKey < kPositionCount ? static_cast<int>(virtualKey) : kNoPosition;
}

int fromNative(quint32 nativeScanCode, quint32 nativeVirtualKey)
{
#if defined(Q_OS_MACOS)
    Q_UNUSED(nativeScanCode);
    return fromMacVirtualKey(nativeVirtualKey);
#elif defined(Q_OS_WIN)
    Q_UNUSED(nativeVirtualKey);
    return nativeScanCode == 0 ? kNoPosition : fromWindowsScanCode(nativeScanCode);
#else
    Q_UNUSED(nativeVirtualKey);
    return nativeScanCode == 0 ? kNoPosition : fromXkbKeycode(nativeScanCode);
#endif
}

} // namespace KeyStatePositions
