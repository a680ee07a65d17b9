#pragma once

#include "platform/widgets/ArtworkSet.h"

#include <QImage>
#include <QSize>
#include <vector>

class QPainter;

// The patch maker's own pictures, drawn by our code and registered under the
// file names the window asks for.
namespace PatchMakerArtwork {

// The lock toggle: two 12 x 12 padlocks side by side, open (off) on the left,
// closed (on) on the right.
inline constexpr const char* kLockButton = "lockBut.png";
inline constexpr int kLockFrame = 12;
inline constexpr QSize kLockButtonSize { 2 * kLockFrame, kLockFrame };

void paintLockButton(QPainter& painter, const QSize& size);

using Picture = ArtworkSet::Picture;
using Registration = ArtworkSet::Registration;

const std::vector<Picture>& pictures();
void registerPictures(Registration registration = Registration::KeepExisting);
// The picture of that name from the registry, registering ours first when
// that has not happened yet.
QImage picture(const char* name);

} // namespace PatchMakerArtwork
