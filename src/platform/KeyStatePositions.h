#pragma once

#include <QtGlobal>

// Key positions: the code of a key's place on a US layout, 0 to 127, the
// same on every system and whatever character the user's layout puts there
// (the computer-keyboard note player names its keys by these codes). Each
// system's key events carry a native code of the key's place; these turn it
// into the position.
namespace KeyStatePositions {

inline constexpr int kNoPosition = -1;

// The position of a key event's native codes on the system the editor runs
// on; kNoPosition for a key with no position of its own (or a synthetic
// event without native codes).
int fromNative(quint32 nativeScanCode, quint32 nativeVirtualKey);

// On Linux (X11 and Wayland alike) the scan code is the keycode of the
// keyboard extension: the kernel's key number plus 8.
int fromXkbKeycode(quint32 keycode);
// On Windows the scan code is the keyboard's own, with 0x100 added for the
// keys that come with the extended prefix.
int fromWindowsScanCode(quint32 scanCode);
// On macOS the native virtual key is the position itself.
int fromMacVirtualKey(quint32 virtualKey);

} // namespace KeyStatePositions
