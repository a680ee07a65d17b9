#pragma once

#include <QSize>

class QPainter;

// The LEDs. The red panel LEDs are square pictures with the panel's colour
// around the lamp, so that a strip or a switch can draw them straight onto
// the panel; the green check-box LEDs are round with a clear surround, for
// grounds of any colour.
namespace LedArtwork {

void paintRedLedOff(QPainter& painter, const QSize& size);
void paintRedLedOn(QPainter& painter, const QSize& size);
void paintGreenLedOff(QPainter& painter, const QSize& size);
void paintGreenLedOn(QPainter& painter, const QSize& size);

} // namespace LedArtwork
