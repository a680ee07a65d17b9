#include "RenderComparison.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace RenderComparison {

namespace {

// Paints that an earlier paint asks for land in the next pass; a few
// passes settle any window.
constexpr int kEventPasses = 3;

// The grey of an equal pixel in the difference picture: faint enough that
// the red of a differing one stands out, dark enough to show where it is.
QRgb dimmed(QRgb pixel)
{
    const int grey = 160 + qGray(pixel) / 4;
    return qRgb(grey, grey, grey);
}

QImage comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QString saved(const QImage& image, const QString& name)
{
    const QString path = QDir(outputFolder()).filePath(name + QStringLiteral(".png"));
    return image.save(path) ? path : QStringLiteral("(could not be written: %1)").arg(path);
}

} // namespace

QString referenceFolder()
{
    return QStringLiteral(AS1_RENDER_REFERENCE_DIR);
}

QString outputFolder()
{
    // A test may send the pictures elsewhere, so that tests run side by side
    // never write the same files.
    const char* chosen = std::getenv("AS1_RENDER_OUTPUT_DIR");
    const QString folder = chosen && *chosen ? QString::fromLocal8Bit(chosen) : QStringLiteral(AS1_RENDER_OUTPUT_DIR);
    QDir().mkpath(folder);
    return folder;
}

bool writingReferences()
{
    const char* flag = std::getenv("AS1_WRITE_RENDER_REFERENCES");
    return flag && std::string(flag) == "1";
}

QImage shownPicture(QWidget& window)
{
    if (!window.isWindow()) {
        ADD_FAILURE() << "only a top-level window is shown as the platform holds it";
        return {};
    }
    if (!window.isVisible()) {
        window.show();
    }
    if (!QTest::qWaitForWindowExposed(&window)) {
        ADD_FAILURE() << "the window was never exposed";
        return {};
    }
    for (int pass = 0; pass < kEventPasses; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QScreen* screen = window.screen();
    const QImage picture = screen ? screen->grabWindow(window.winId()).toImage() : QImage();
    if (picture.isNull()) {
        ADD_FAILURE() << "the platform gave no picture of the window";
    }
    return picture;
}

::testing::AssertionResult matchesStored(const QImage& actual, const QString& name)
{
    const QString file = QDir(referenceFolder()).filePath(name + QStringLiteral(".png"));
    if (actual.isNull()) {
        return ::testing::AssertionFailure() << "no picture to compare with " << file.toStdString();
    }
    const QImage shown = comparable(actual);
    if (writingReferences()) {
        QDir().mkpath(referenceFolder());
        // Whole or not at all: another test process may be reading it.
        QSaveFile writing(file);
        if (!writing.open(QIODevice::WriteOnly) || !shown.save(&writing, "PNG") || !writing.commit()) {
            return ::testing::AssertionFailure() << "could not write the render " << file.toStdString();
        }
        return ::testing::AssertionSuccess() << "wrote " << file.toStdString();
    }
    const QImage stored(file);
    if (stored.isNull()) {
        return ::testing::AssertionFailure()
            << "no stored render " << file.toStdString() << " (AS1_WRITE_RENDER_REFERENCES=1 writes it); actual: "
            << saved(shown, name + QStringLiteral("-actual")).toStdString();
    }
    const QImage expected = comparable(stored);
    if (expected.size() != shown.size()) {
        return ::testing::AssertionFailure()
            << "render " << name.toStdString() << " is " << shown.width() << "x" << shown.height() << ", the stored "
            << file.toStdString() << " is " << expected.width() << "x" << expected.height()
            << "; actual: " << saved(shown, name + QStringLiteral("-actual")).toStdString();
    }

    QImage difference(shown.size(), QImage::Format_RGB32);
    qsizetype differing = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* seen = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* kept = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        auto* marked = reinterpret_cast<QRgb*>(difference.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // A picture in this format may still carry alpha bits that a
            // copy of a translucent picture left; they show nothing.
            if ((seen[x] & RGB_MASK) == (kept[x] & RGB_MASK)) {
                marked[x] = dimmed(kept[x]);
                continue;
            }
            marked[x] = qRgb(255, 0, 0);
            if (differing++ == 0) {
                first = QPoint(x, y);
            }
        }
    }
    if (differing == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "render " << name.toStdString() << ": " << differing
                                         << " pixels differ from " << file.toStdString() << ", the first at ("
                                         << first.x() << ", " << first.y() << ")\n  actual:     "
                                         << saved(shown, name + QStringLiteral("-actual")).toStdString()
                                         << "\n  difference: "
                                         << saved(difference, name + QStringLiteral("-difference")).toStdString();
}

} // namespace RenderComparison
