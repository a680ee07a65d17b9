/*
 * Opens one help window on setting the instrument's global parameters from its front panel.
 * Global_Setup() builds and shows the window only while the guarded pointer `instance` is null.
 * The window deletes itself when closed, which clears the pointer, so the next call builds a fresh
 * one and anything typed into the old one is gone. The constructor places a caption label and a
 * text field filled from helpText(). resizeEvent then keeps the field filling the window below the
 * caption.
 */
#include "globals/Global_Setup.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QStringList>
#include <algorithm>

namespace {

// QPointer turns null when the window is deleted, including the deletion that WA_DeleteOnClose
// causes on close, so exists() and Global_Setup() both see a closed window as absent.
QPointer<Global_SetupWindow> instance;

constexpr QRect kCaption { 6, 0, 365, 20 };
// Starting height of the text field, used until a resize event lays the field out again from the
// window's own height.
constexpr int kTextHeightAtStart = 383;

// In the structure of the instrument's own description: how to get there,
// then the top row of global parameters with their settings.
constexpr const char* kHelpLines[] = {
    "Setting a global parameter on the instrument",
    "",
    "1. Press GLOBALS. The first press reaches the upper set of global parameters, a second press the lower set.",
    "2. Press the program selector button (0 to 9) that is printed with the parameter you want.",
    "3. Step through its settings with the BANK button (one step down) and the TENS button (one step up).",
    "4. Press GLOBALS again to leave the global mode. Changes take effect when you leave it.",
    "",
    "The top row of global parameters",
    "",
    "0 Transpose",
    "Moves the whole instrument up or down in semitones.",
    "",
    "1 Master Tune",
    "Fine-tunes the whole instrument around concert pitch.",
    "",
    "2 MIDI Channel",
    "Settings: All Channels, Channel 1 to Channel 16.",
    "The channel the instrument listens and sends on. With All Channels it hears every channel; the editor then "
    "sends on channel 1.",
    "",
    "3 MIDI Clock",
    "Settings: OFF, Out Master, Slave, Slave Thru, Slave No S/S.",
    "OFF ignores clock. Out Master sends the instrument's own clock. Slave follows received clock, Slave Thru also "
    "passes it on, and Slave No S/S follows it without the start and stop messages.",
    "",
    "4 Clock Port",
    "Settings: MIDI port, USB.",
    "The connection that carries MIDI clock.",
    "",
    "5 Param Xmit",
    "Settings: OFF, CC, NRPN.",
    "How moving a knob on the panel is sent out. The editor follows the panel with NRPN.",
    "",
    "6 Param Rcv",
    "Settings: OFF, CC, NRPN.",
    "Which parameter messages the instrument takes in. The editor's changes arrive as NRPN.",
    "",
    "7 MIDI Control",
    "Settings: ON, OFF.",
    "Whether the instrument reacts to received controllers at all. Leave it ON to edit from the computer.",
    "",
    "8 MIDI Sysex",
    "Settings: MIDI, USB.",
    "The connection that carries program and global dumps. Choose the one the computer uses.",
    "",
    "9 MIDI Out",
    "Settings: MIDI, USB, MIDI/USB.",
    "Where the instrument's MIDI output goes: the MIDI port, USB, or both.",
};

} // namespace

QString Global_SetupWindow::helpText()
{
    QStringList lines;
    // Each table entry becomes one line, and the empty entries give the blank lines between steps
    // and parameters.
    for (const char* line : kHelpLines)
        lines << QLatin1String(line);
    // Joining with '\n' puts breaks only between entries, so the text has no trailing line break.
    return lines.join(QLatin1Char('\n'));
}

bool Global_SetupWindow::exists()
{
    return !instance.isNull();
}

Global_SetupWindow::Global_SetupWindow()
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    // Closing therefore destroys the window and its text field, and `instance` becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(kTitle));
    // The limits only bound user resizing; resize(kSize) sets the starting size inside them.
    setMinimumSize(kLeast);
    setMaximumSize(kMost);
    resize(kSize);

    StaticText1 = new QLabel(QStringLiteral("From AS-1 Operation Manual:"), this);
    StaticText1->setGeometry(kCaption);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    EditField1 = new QPlainTextEdit(this);
    // The field starts exactly as wide as the starting window, kSize.width().
    EditField1->setGeometry(0, kTextTop, kSize.width(), kTextHeightAtStart);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Base and text colours are set explicitly, so the help reads black on white whatever the
    // system palette is.
    QPalette colours = EditField1->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    EditField1->setPalette(colours);
    EditField1->setPlainText(helpText());
}

void Global_SetupWindow::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, then the field is laid out from the new width() and height();
    // the std::max keeps the field's height from going negative.
    QWidget::resizeEvent(event);
    // The text fills the window below the caption.
    EditField1->setGeometry(0, kTextTop, width(), std::max(0, height() - kTextTop));
}

Global_SetupWindow& Global_Setup()
{
    // A window is made and shown only when none exists; otherwise the existing one is returned as
    // it is, without being shown again.
    if (instance.isNull()) {
        instance = new Global_SetupWindow();
        instance->show();
    }
    // Dereferencing is valid here because `instance` was either non-null or has just been
    // assigned.
    return *instance;
}
