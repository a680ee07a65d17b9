/*
 * Keeps at most one log window, behind a guarded pointer that empties when the window deletes
 * itself on close. Most Print methods append to the end of the text area. PrintXR and PrintXS
 * instead add a dump line to the DebStr transcript and redraw the whole area from it. Copy puts
 * only DebStr on the clipboard, and Clear empties both.
 */
#include "diagnostics/DebugWinWindow.h"

#include "diagnostics/Deb_Module.h"
#include "platform/HandlerGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextCursor>

namespace {

QPointer<DebugWinWindow> instance;

// The dump methods end their lines with CR LF whatever the platform.
constexpr const char* kDumpLineEnd = "\r\n";
constexpr const char* kLineEnd = "\n";

// Each byte becomes one character, so any byte values show without a decoding step; the size is
// passed because a string_view need not end in a null.
QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string decimal(std::int64_t n)
{
    return std::to_string(n);
}

// The opening text, the whole length and ") ", then the first `count` bytes
// in hexadecimal. Built by appending: a text put in front of a temporary
// string has no bound the compiler can see.
std::string dumpLine(std::string_view opening, std::string_view s, std::size_t count)
{
    // For the bytes 0A FF 05 and the opening "(", the line is "(3) A FF 5 " followed by CR LF.
    std::string line(opening);
    line += decimal(static_cast<std::int64_t>(s.size()));
    line += ") ";
    line += DebugWinWindow::hexDump(s, count);
    line += kDumpLineEnd;
    return line;
}

} // namespace

bool DebugWinWindow::exists()
{
    return !instance.isNull();
}

void DebugWinWindow::showLog()
{
    DebugWinWindow& window = DebugWin();
    window.show();
    window.raise();
    window.activateWindow();
}

DebugWinWindow& DebugWin()
{
    if (instance.isNull())
        instance = new DebugWinWindow;
    return *instance;
}

DebugWinWindow::DebugWinWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Debug"));
    resize(kWidth, kHeight);
    setMinimumSize(kMinimumSize, kMinimumSize);
    setMaximumSize(kWidth, kMaximumHeight);

    text_ = new QPlainTextEdit(this);
    text_->setGeometry(kTextBox);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    copy_ = new QPushButton(QStringLiteral("Copy"), this);
    copy_->setGeometry(kCopyBox);
    clear_ = new QPushButton(QStringLiteral("Clear"), this);
    clear_->setGeometry(kClearBox);

    connect(copy_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("debug copy", [this] { QApplication::clipboard()->setText(latin1(DebStr)); }); });
    connect(clear_, &QPushButton::clicked, this, [this] { HandlerGuard::run("debug clear", [this] { ClearD(); }); });
    Deb_Module::DebugWin_ON = true;
}

void DebugWinWindow::append(const QString& text)
{
    // Inserting at the end adds no paragraph break, so a text without a line end, such as one from
    // PrintIL, continues the current line.
    QTextCursor end(text_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

void DebugWinWindow::Print(std::string_view s)
{
    setWindowTitle(latin1(s));
    append(latin1(s) + kLineEnd);
}

void DebugWinWindow::PrintI(std::int64_t n)
{
    setWindowTitle(QString::fromStdString(decimal(n)));
    append(QString::fromStdString(decimal(n)) + kLineEnd);
}

void DebugWinWindow::PrintS(std::string_view s)
{
    append(latin1(s) + kLineEnd);
}

void DebugWinWindow::PrintIL(std::int64_t n)
{
    // A leading blank and no line end: three calls with 1, 2 and 3 build the line " 1 2 3".
    append(QLatin1Char(' ') + QString::fromStdString(decimal(n)));
}

void DebugWinWindow::PrintC(std::int64_t a, std::int64_t b, std::int64_t c)
{
    append(QString::fromStdString(hex(a) + " " + hex(b) + " " + hex(c)) + kLineEnd);
}

void DebugWinWindow::PrintX(std::string_view s)
{
    append(QString::fromStdString(dumpLine("(", s, s.size())));
}

void DebugWinWindow::PrintXL(std::string_view s, std::int64_t n)
{
    // An n of 0 or less dumps no byte and leaves just "(length) " and the line end; an n larger
    // than the string stops at its last byte.
    const std::size_t count = n <= 0 ? 0 : std::min(static_cast<std::size_t>(n), s.size());
    append(QString::fromStdString(dumpLine("(", s, count)));
}

void DebugWinWindow::PrintXR(std::string_view s)
{
    dumpToTranscript("REC (", s);
}

void DebugWinWindow::PrintXS(std::string_view s)
{
    dumpToTranscript("TRN (", s);
}

void DebugWinWindow::dumpToTranscript(const char* kind, std::string_view s)
{
    DebStr += dumpLine(kind, s, s.size());
    // The transcript replaces whatever else the text area held.
    text_->setPlainText(latin1(DebStr));
}

void DebugWinWindow::ClearD()
{
    DebStr.clear();
    text_->clear();
}

std::string DebugWinWindow::hex(std::int64_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Negating in unsigned arithmetic gives the magnitude even of the lowest int64, which has no
    // positive int64 counterpart; -255 gives FF and then "-FF".
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits;
    // Digits go in front, lowest first, and the do-while turns 0 into "0"; 300 gives C, then 2,
    // then 1, so "12C".
    do {
        digits.insert(digits.begin(), kDigits[magnitude % 16]);
        magnitude /= 16;
    } while (magnitude != 0);
    return value < 0 ? "-" + digits : digits;
}

std::string DebugWinWindow::hexDump(std::string_view s, std::size_t count)
{
    std::string dump;
    for (std::size_t i = 0; i < count && i < s.size(); ++i)
        dump += hex(static_cast<unsigned char>(s[i])) + " ";
    return dump;
}

void DebugWinWindow::closeEvent(QCloseEvent* event)
{
    Deb_Module::DebugWin_ON = false;
    event->accept();
}

void DebugWinWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The text area keeps its width of 374 and ends 20 px above the bottom edge: a window 300 high
    // gives it a height of 280.
    text_->resize(kTextBox.width(), height() - kBelowText);
}
