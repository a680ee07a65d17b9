#pragma once

#include <QImage>
#include <QString>

// The pictures tests save for a person to look at.
namespace TestPictures {

// $AS1_SCREENSHOT_DIR, or the folder "screenshots" in the test's working
// folder; made when missing.
QString folder();

// Saves the image there as NAME.png, failing the test when it cannot; with
// `enlarged` above 1 also as NAME-xN.png, enlarged without smoothing, for
// looking at the details.
void save(const QImage& image, const QString& name, int enlarged = 1);

} // namespace TestPictures
