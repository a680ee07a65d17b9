#pragma once

class QApplication;

// The fixed surroundings every widget and service test runs in: Qt's
// offscreen platform with one screen of a known size, and one bundled font
// at a pixel size, so drawn output does not depend on the machine.
namespace TestEnvironment {

inline constexpr int kScreenWidth = 1600;
inline constexpr int kScreenHeight = 1000;
inline constexpr const char* kFontFamily = "DejaVu Sans";
inline constexpr int kFontPixelSize = 12;

// Sets the platform and font environment; call before QApplication exists.
void prepareBeforeApplication();

// Applies the fixed font and the standard-paths test mode.
void prepareApplication(QApplication& app);

} // namespace TestEnvironment
