/*
 * Saves test images as PNG files into a chosen or default screenshots folder, optionally with a
 * blocky enlarged copy.
 */
#include "TestPictures.h"

#include <QDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace TestPictures {

QString folder()
{
    const char* chosen = std::getenv("AS1_SCREENSHOT_DIR");
    const QString folder = chosen && *chosen ? QString::fromLocal8Bit(chosen) : QDir::current().filePath("screenshots");
    QDir().mkpath(folder);
    return folder;
}

void save(const QImage& image, const QString& name, int enlarged)
{
    const QDir into(folder());
    ASSERT_TRUE(image.save(into.filePath(name + ".png"))) << name.toStdString();
    if (enlarged > 1) {
        // Nearest-pixel scaling: enlarged 3 turns a 100×40 image into 300×120, each pixel a 3×3
        // block.
        image.scaled(image.size() * enlarged, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(into.filePath(name + QStringLiteral("-x%1.png").arg(enlarged)));
    }
}

} // namespace TestPictures
