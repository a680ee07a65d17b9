/*
 * Gives the sequencer's small windows the panel look. applyPanel writes one set of colours into
 * the window's three palette groups, then overrides the disabled text roles, and sets the pixel
 * font for the window and the children that inherit it. label and button make child widgets at
 * fixed positions, and the parent owns them through Qt's object tree. centreOver moves a window so
 * that its frame is centred over another widget's frame or, without one, over the primary screen's
 * available area.
 */
#include "sequencer/SequencerWindowStyle.h"

#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace SequencerWindowStyle {

namespace {

constexpr QRgb kButtonFace = ArtPalette::kButtonFace;
constexpr QRgb kButtonText = ArtPalette::kLightText;
constexpr QRgb kWell = ArtPalette::kPanelGap;
constexpr QRgb kDisabledText = ArtPalette::kDisabledText;

} // namespace

void applyPanel(QWidget& window)
{
    using ArtPalette::colour;
    QPalette colours = window.palette();
    // The same colours go into Active, Inactive and Disabled, so the panel looks the same whether
    // or not the window has focus.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        colours.setColor(group, QPalette::Window, colour(ArtPalette::kPanelInterior));
        colours.setColor(group, QPalette::WindowText, colour(ArtPalette::kCaptionText));
        colours.setColor(group, QPalette::Base, colour(kWell));
        colours.setColor(group, QPalette::Text, colour(ArtPalette::kCaptionText));
        colours.setColor(group, QPalette::Button, colour(kButtonFace));
        colours.setColor(group, QPalette::ButtonText, colour(kButtonText));
        colours.setColor(group, QPalette::Highlight, colour(ArtPalette::kAccentBlue));
        colours.setColor(group, QPalette::Light, colour(ArtPalette::kBevelLight));
        colours.setColor(group, QPalette::Dark, colour(ArtPalette::kBevelDark));
    }
    // This runs after the group loop so that these three disabled roles get the dimmed colour
    // instead of the caption and button text set there.
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        colours.setColor(QPalette::Disabled, role, colour(kDisabledText));
    window.setPalette(colours);
    // Autofill makes the widget fill its background with the palette's Window colour.
    window.setAutoFillBackground(true);
    // Children that do not set their own font inherit this one.
    window.setFont(PixelFont::system(kTextPixelSize));
}

QLabel* label(QWidget* parent, const QString& text, const QRect& place)
{
    auto* made = new QLabel(text, parent);
    made->setGeometry(place);
    return made;
}

QPushButton* button(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* made = new QPushButton(caption, parent);
    made->setGeometry(place);
    return made;
}

void centreOver(QWidget& window, const QWidget* over)
{
    QRect area;
    if (over)
        area = over->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // With no over widget and no primary screen, area stays a default, empty QRect and the window
    // is not moved.
    if (area.isEmpty())
        return;
    // The frame includes the window decoration, so the whole outer frame is centred, and
    // moveCenter keeps its size.
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    window.move(frame.topLeft());
}

} // namespace SequencerWindowStyle
