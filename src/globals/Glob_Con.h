#pragma once

#include "globals/QuickProgramSlot.h"
#include "model/Hook.h"
#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

class QLabel;

// The global settings page, page 6 of the main window: the global
// parameters' controls painted into one picture, mouse and wheel input routed
// to the control under the pointer, the values received from the instrument,
// and the thirteen quick-program tiles.
//
// While it exists it is the store's display path (Global_Module::showOnPage
// and displayPage).
class Glob_Con : public DrawnCanvas {
public:
    static constexpr int kDesignWidth = 891;
    static constexpr int kDesignHeight = 406;

    explicit Glob_Con(QWidget* parent = nullptr);
    ~Glob_Con() override;

    // The page that exists now, or null.
    static Glob_Con* current();

    // Shows every stored global value, sending nothing.
    void Display_Main();
    // Stores and shows one global parameter received as NRPN 1024..1049.
    void MAIN_Parameter(std::int64_t nrpn, std::int64_t value);
    // Shows a value on one control without sending it.
    void Par_SetValue(std::int64_t index, std::int64_t value);
    void setBounds(int left, int top, int width, int height);

    // Quick-program tile 0..12, or null when the page has none.
    QuickProgramSlot* QProg(std::int64_t slot) const;

    // Where a press at (x, y) lands: the first control whose box holds the
    // point strictly inside, or -1.
    std::int64_t FindControl(std::int64_t x, std::int64_t y) const;

    const std::vector<std::int64_t>& CntNo() const { return cntNo_; }
    std::int64_t ParEnd() const { return static_cast<std::int64_t>(cntNo_.size()) - 1; }
    const QImage& BUFF() const { return buff_; }

    // Paints the whole page into its picture.
    void PaintBUFF();

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_MouseMove(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int dx, int dy) override;
    bool Event_KeyDown(const QString& key) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitializeMe();
    void newBuffer();
    void PrintCap(QPainter& g, const QString& text, int x, int y, int width);
    void PrintLabels(QPainter& g);

    std::vector<std::int64_t> cntNo_;
    std::int64_t CurControl = 0;
    QImage buff_;
    int msX = 0;
    int msY = 0;
    std::array<QuickProgramSlot*, QuickProgramSlots::kCount> qprog_ {};
    QLabel* Qsp = nullptr;
    // The page's display path, while the page exists.
    HookConnection showOnPage_;
    HookConnection displayPage_;
};
