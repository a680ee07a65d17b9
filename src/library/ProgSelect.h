#pragma once

#include <QDialog>
#include <cstdint>

class ProgSelClass;

// The "Select Program" window: a fixed frame around the picker panel, shown
// modally for one target at a time. OK and a double click hide it and keep
// its state for the next showing; the close box ends it, and the next
// showing starts afresh.
class ProgSelect : public QDialog {
public:
    static constexpr int kWidth = 404;
    static constexpr int kHeight = 452;
    static constexpr const char* kTitle = "Select Program";

    explicit ProgSelect(QWidget* parent = nullptr);

    ProgSelClass& ProgSel() const { return *ProgSel_; }

    // Opens the window for target `slot` in `mode` (1 quick program slot,
    // 2 patch maker selector) and returns when it has been hidden or closed.
    static void ShowMe(std::int64_t mode, std::int64_t slot);
    // What ShowMe does before its modal wait: the panel takes mode and
    // target, and the window's left edge is centred on the first screen.
    void present(std::int64_t mode, std::int64_t slot);
    void ResizeMe();

    // The one window, created on first use; and whether one exists now.
    static ProgSelect& instance();
    static bool exists();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ProgSelClass* ProgSel_;
    bool placed_ = false;
};
