#pragma once

class QApplication;

// The fixed surroundings every widget and service test runs in, so that
// drawn output does not depend on the machine or on the user's settings:
// Qt's offscreen platform with one screen of a known size at device pixel
// ratio 1 and no scaling, the Fusion style with its own palette, the font
// files of fonts-dejavu-core alone, rendered as tests/support/fonts.conf
// says, one of them at a pixel size as the application's font and the
// drawn controls' family, and a text cursor that does not blink.
namespace TestEnvironment {

inline constexpr int kScreenWidth = 1600;
inline constexpr int kScreenHeight = 1000;
inline constexpr const char* kFontFamily = "DejaVu Sans";
inline constexpr int kFontPixelSize = 12;
inline constexpr const char* kStyle = "Fusion";

// Sets the platform, scaling and font environment; call before QApplication
// exists. A test binary of its own may give its screen another size.
void prepareBeforeApplication(int screenWidth = kScreenWidth, int screenHeight = kScreenHeight);

// Applies the style, the fonts and the standard-paths test mode.
void prepareApplication(QApplication& app);

} // namespace TestEnvironment
