#pragma once

#include "ScriptedPrompts.h"
#include "TestPictures.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

namespace WidgetTestSupport {

// What the widget paints by itself, on a clear ground: every pixel it leaves
// alone stays transparent.
QImage renderAlone(QWidget& widget);

// A picture of that size with every pixel transparent: what renderAlone
// gives for a widget that paints nothing.
QImage clear(QSize size);

// The pixels of `image` inside `area`, as a picture of their own.
QImage part(const QImage& image, const QRect& area);

// The smallest rectangle holding every pixel whose colour is `colour`; empty
// when there is none.
QRect boundsOf(const QImage& image, QRgb colour);

// How bright the opaque part of the image looks: the mean of each pixel's
// strongest channel (a lamp glowing red is bright though its green is low).
double meanBrightness(const QImage& image);

// Empty when the two pictures are equal; otherwise where they first differ,
// for the failure message.
std::string firstDifference(const QImage& a, const QImage& b);

// The scripted prompts, also keeping every menu tree shown, check marks and
// all.
class RecordingPrompts : public ScriptedPrompts {
public:
    int popUpMenuTree(const std::vector<PopUpMenuEntry>& entries, QPoint screenPosition) override;
    std::vector<std::vector<PopUpMenuEntry>> menus;
};

} // namespace WidgetTestSupport
