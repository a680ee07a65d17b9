#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

// Every picture the editor loads by file name ("Top_Ver.png", "di1_back.bmp",
// the knob film strip ...) is drawn by our own code and registered here under
// that name, at the size the windows expect. Drawing happens once, on first
// use; later requests get the cached picture.
//
// An unknown name is a programming slip, not a reason to stop: it gives a
// placeholder that is hard to miss on screen and one line on standard error.
//
// Use from the user-interface thread only; only a drawer's call may run on
// another.
namespace Artwork {

// Paints the whole picture. The painter draws into a fully transparent
// image of `size`, so a picture that leaves parts unpainted has a mask there.
using PaintFunction = std::function<void(QPainter& painter, const QSize& size)>;

inline constexpr QSize kPlaceholderSize { 96, 48 };

// Registers (or replaces) the picture of that name. An empty size is
// refused with a line on standard error.
void registerPicture(const QString& name, const QSize& size, PaintFunction paint);

bool isRegistered(const QString& name);

// The registered size, or an invalid size for an unknown name.
QSize size(const QString& name);

// The picture of that name, drawn on first use; the placeholder for an
// unknown name.
QImage picture(const QString& name);
QPixmap pixmap(const QString& name);

// A call that draws the picture of that name as it is registered now, on
// whichever thread runs it (its painter must allow that); nothing is kept.
// Empty for an unknown name.
std::function<QImage()> drawer(const QString& name);

// The picture of that name for one use, as the start of another: drawn
// anew and not kept when it is not cached already, so the caller holds the
// only copy and may change it in place.
QImage uncachedPicture(const QString& name);

} // namespace Artwork
