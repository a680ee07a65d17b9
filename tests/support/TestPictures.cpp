#include "TestPictures.h"

#include <QDir>
#include <QSet>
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
        image.scaled(image.size() * enlarged, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(into.filePath(name + QStringLiteral("-x%1.png").arg(enlarged)));
    }
}

int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

} // namespace TestPictures
