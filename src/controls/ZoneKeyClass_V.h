#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

class QPainter;

// A key zone shown on a 128-key keyboard strip (MIDI notes 0 to 127): the
// keys from KeyL to KeyR lit, the others dark. It is not a widget: its holder
// gives it a place, draws it into its own painting at a scale factor and asks
// it for hit tests. A hidden strip neither draws nor answers hit tests.
class ZoneKeyClass_V {
public:
    static constexpr int kStripWidth = 269;
    static constexpr int kStripHeight = 18;
    static constexpr int kOctaveWidth = 25;
    static constexpr int kNotesPerOctave = 12;

    std::int64_t KeyL = 0;
    std::int64_t KeyR = 0;
    std::int64_t mValueR = 0;
    std::int64_t mValueL = 0;
    QString LorR;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    std::int64_t Top = 0;
    std::int64_t Left = 0;
    bool Visible = false;
    QImage ImageX;

    virtual ~ZoneKeyClass_V() = default;

    // Places the strip in its holder (unscaled pixels); the strip keeps its
    // own size whatever width and height are given.
    virtual void Constructor(
        std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height, bool visible);
    // Stores the zone and, when visible, redraws the strip and draws it
    // scaled into g at the strip's place times the factor.
    virtual void Set_KeyZone(std::int64_t low, std::int64_t high, QPainter& g, float factor);
    virtual void Paint(QPainter& g, float factor);
    // Whether (x, y) in unscaled holder coordinates lies strictly inside the
    // visible strip.
    virtual bool IsMe(std::int64_t x, std::int64_t y) const;
    // Redraws ImageX from KeyL and KeyR.
    void MakeZones();

    // The lit span [left, right) of a zone on the strip, before the check
    // that the zone is not empty.
    static std::int64_t zoneLeft(std::int64_t key);
    static std::int64_t zoneRight(std::int64_t key);
};
