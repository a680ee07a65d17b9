#pragma once

#include "model/ControlKind.h"
#include "platform/widgets/DrawnCanvas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ZubVirCont;

// One parameter control on a canvas of its own, outside the editor's group
// panels. It wraps a private ZubVirCont for a program byte (separate from the
// editor's control of the same byte), hands it the canvas's mouse and wheel
// input and paints its face. Its edits take the editor's road (undo record,
// clamp, edit buffer, NRPN); after every mouse or wheel event it shows the
// value the editor holds for the byte again.
//
// Until InitializeMe has made the wrapped control, the canvas paints nothing,
// takes no press or wheel and shows no value.
class Single_Class : public DrawnCanvas {
public:
    explicit Single_Class(QWidget* parent = nullptr);
    ~Single_Class() override;

    // Set by the owner's layout; nothing reads it.
    std::int64_t LayerType = 0;

    // After each press, drag and release, and after a wheel step the wrapped
    // control takes.
    std::function<void()> Changed;

    // The wrapped control; null before InitializeMe.
    ZubVirCont* XarV() const { return XarV_.get(); }

    // The index is ignored. Shows the value (limited to the control's range)
    // and, with send, also stores and sends it as a parameter change.
    void Par_SetValue(std::int64_t index, std::int64_t value, bool send);
    // A box of width or height below 1 makes no control (an earlier one
    // stays); otherwise a new wrapped control is made and defined with all
    // twelve values.
    void InitializeMe(std::int64_t index, std::int64_t group, const std::string& caption, std::int64_t left,
        std::int64_t top, std::int64_t width, std::int64_t height, std::int64_t min, std::int64_t max, ControlKind kind,
        std::int64_t valueTextCode, std::int64_t nrpn);

protected:
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;

private:
    // Shows what the editor holds for the wrapped control's byte.
    void resync();

    std::unique_ptr<ZubVirCont> XarV_;
};
