#pragma once

#include "platform/widgets/ArtworkSet.h"

#include <QImage>
#include <QSize>
#include <vector>

class QPainter;

// The pictures of the arrow buttons, drawn by our own code and registered
// under the file names the buttons ask for: a light grey chevron arrow with
// a soft shadow on a transparent ground, 28 x 31.
namespace ArrowArtwork {

inline constexpr const char* kArrowLeft = "Arrowleft.png";
inline constexpr const char* kArrowRight = "Arrowright.png";
inline constexpr QSize kArrowSize { 28, 31 };

void paintArrowLeft(QPainter& painter, const QSize& size);
void paintArrowRight(QPainter& painter, const QSize& size);

const std::vector<ArtworkSet::Picture>& pictures();

// The picture of that name from the registry, registering ours first when
// that has not happened yet.
QImage picture(const char* name);

} // namespace ArrowArtwork
