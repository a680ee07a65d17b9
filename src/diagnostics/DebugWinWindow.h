#pragma once

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

class QPlainTextEdit;
class QPushButton;

// The "Debug" developer log: a text area that code under study prints
// texts, numbers and hexadecimal dumps of MIDI messages into, with "Copy"
// (the transcript of received and transmitted dumps to the clipboard) and
// "Clear". Nothing in the editor prints into it; it is a tool to hook up
// while looking into a fault.
class DebugWinWindow : public QWidget {
public:
    static constexpr int kWidth = 491;
    static constexpr int kHeight = 300;
    static constexpr int kMinimumSize = 64;
    static constexpr int kMaximumHeight = 32000;
    static constexpr QRect kTextBox { 13, 8, 374, 280 };
    static constexpr QRect kCopyBox { 405, 22, 60, 22 };
    static constexpr QRect kClearBox { 405, 56, 60, 22 };
    // The text area ends this far above the window's bottom edge.
    static constexpr int kBelowText = 20;

    static bool exists();
    // Makes the window on first use (again after it closed) and shows it.
    static void showLog();

    // The transcript of the "REC" and "TRN" dumps.
    std::string DebStr;

    QPlainTextEdit& Text1() const { return *text_; }
    QPushButton& BevelButton1() const { return *copy_; }
    QPushButton& BevelButton2() const { return *clear_; }

    void Print(std::string_view s);
    void PrintI(std::int64_t n);
    void PrintS(std::string_view s);
    void PrintIL(std::int64_t n);
    void PrintC(std::int64_t a, std::int64_t b, std::int64_t c);
    void PrintX(std::string_view s);
    // The length in brackets is the whole string's; at most its bytes are
    // dumped, however large n is.
    void PrintXL(std::string_view s, std::int64_t n);
    void PrintXR(std::string_view s);
    void PrintXS(std::string_view s);
    void ClearD();

    // Hexadecimal without leading zeros, upper case; a negative number as
    // "-" and the hexadecimal of its magnitude.
    static std::string hex(std::int64_t value);
    // Each of the first `count` bytes in hex followed by a blank.
    static std::string hexDump(std::string_view s, std::size_t count);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DebugWinWindow();
    friend DebugWinWindow& DebugWin();

    void append(const QString& text);
    void dumpToTranscript(const char* kind, std::string_view s);

    QPlainTextEdit* text_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* clear_ = nullptr;
};

// The one debug log window, made on first use and again after it closed.
DebugWinWindow& DebugWin();
