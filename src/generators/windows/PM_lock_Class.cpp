/*
 * Paints one 12-pixel frame of the two-frame padlock picture. The right frame shows when the flag
 * is on, the left when it is off. Any press flips the flag.
 */
#include "generators/windows/PM_lock_Class.h"

#include "generators/windows/PatchMakerArtwork.h"

#include <QPainter>

PM_lock_Class::PM_lock_Class(QWidget* parent)
    : DrawnCanvas(parent)
{
    resize(kSide, kSide);
}

void PM_lock_Class::setON(bool on)
{
    mON = on;
    reDraw(false);
}

void PM_lock_Class::Event_Paint(QPainter& g)
{
    // Off uses the frame at x 0; on uses the frame at x 12.
    const int frame = mON ? PatchMakerArtwork::kLockFrame : 0;
    g.drawImage(QPoint(0, 0), PatchMakerArtwork::picture(PatchMakerArtwork::kLockButton),
        QRect(frame, 0, PatchMakerArtwork::kLockFrame, PatchMakerArtwork::kLockFrame));
}

bool PM_lock_Class::Event_MouseDown(int, int)
{
    mON = !mON;
    reDraw(false);
    return false;
}
