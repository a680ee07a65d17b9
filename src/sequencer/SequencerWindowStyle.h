#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The look of the sequencer's small windows, so that they read as the
// editor's dark hardware panel: the panel ground, light captions, dark
// buttons and the accent blue for selections.
namespace SequencerWindowStyle {

inline constexpr int kTextPixelSize = 11;

// The panel's colours and text size for the window and everything in it.
void applyPanel(QWidget& window);
QLabel* label(QWidget* parent, const QString& text, const QRect& place);
QPushButton* button(QWidget* parent, const QString& caption, const QRect& place);
// Puts the window over the centre of `over` (the main screen without one).
void centreOver(QWidget& window, const QWidget* over);

} // namespace SequencerWindowStyle
