/*
 * Builds the editor's shared background pictures. Each of the four comes from a fresh copy of its
 * artwork, brightened by kBrightening. When that artwork is null or its making throws, a plain
 * kPanelInterior fill of the least size is reported through HandlerGuard and used instead.
 * SetEditBack registers the artwork first, then builds the four pictures, and only then draws the
 * unlit LED picture into di1_back, so the LEDs are not brightened.
 */
#include "widgets/Back_Module.h"

#include "platform/HandlerGuard.h"
#include "platform/widgets/Brightness.h"
#include "widgets/ArtPalette.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>
#include <string>
#include <utility>

namespace Back_Module {

namespace {

QImage flatPanel(const QSize& size)
{
    QImage panel(size, QImage::Format_ARGB32_Premultiplied);
    panel.fill(QColor::fromRgb(ArtPalette::kPanelInterior));
    return panel;
}

void reportPlainPanel(const char* name, const char* why)
{
    const std::string what = std::string(name) + ": " + why + "; a plain panel stands in";
    HandlerGuard::report("editor background", what.c_str());
}

// The brightened copy of the artwork of that name, or a plain panel of the
// least size when the artwork cannot be made.
QImage brightened(const char* name, const QSize& least)
{
    try {
        // Only the brightened picture is kept.
        QImage artwork = WidgetArtwork::uncachedPicture(name);
        if (!artwork.isNull())
            return adjustBrightness(std::move(artwork), kBrightening);
        reportPlainPanel(name, "no picture");
    } catch (const std::exception& e) {
        reportPlainPanel(name, e.what());
    } catch (...) {
        reportPlainPanel(name, "unknown exception");
    }
    // Reached after any of the three reports; the plain panel is not brightened.
    return flatPanel(least);
}

} // namespace

void SetEditBack()
{
    WidgetArtwork::registerPictures();
    di1_back = brightened(WidgetArtwork::kEditorBack, kEditorBackLeast);
    ParGBack = brightened(WidgetArtwork::kPanelTexture, kPanelTextureLeast);
    kind_LR = brightened(WidgetArtwork::kHighPassKnobBack, kKnobBackLeast);
    kind_RL = brightened(WidgetArtwork::kLowPassKnobBack, kKnobBackLeast);

    HandlerGuard::run("editor background LEDs", [] {
        const QImage unlit = WidgetArtwork::picture(WidgetArtwork::kPanelLedOff);
        QPainter painter(&di1_back);
        for (const QPoint& point : kUnlitLedPoints)
            painter.drawImage(point, unlit);
    });
}

} // namespace Back_Module
