#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <cstdint>

class SqS_StepStrip;

// Reading the pictures of the strips under the note grid. Colours are
// compared without alpha.
namespace StripPictures {

inline constexpr QRgb kBackground = 0x0C0C0C;
inline constexpr QRgb kLine = 0x4E4E4E;
inline constexpr QRgb kBar = 0x9A9A9A;
inline constexpr QRgb kText = 0xD3D3D3;

// One step's column of a strip's off-screen picture.
QImage column(const SqS_StepStrip& strip, std::int64_t step);
QRgb rgb(const QImage& image, int x, int y);
// Whether every pixel of the rectangle has the colour.
bool filled(const QImage& image, const QRect& r, QRgb colour);
// The box around every pixel of a column that is neither background nor in
// the line column; empty when there is none.
QRect inked(const QImage& column);
bool hasColour(const QImage& image, QRgb colour);
// The range highlight at 40/255 over a colour, within the blend's rounding.
bool highlighted(QRgb seen, QRgb under);

} // namespace StripPictures
