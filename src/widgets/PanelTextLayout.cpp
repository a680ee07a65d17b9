#include "widgets/PanelTextLayout.h"

#include "platform/widgets/PixelFont.h"
#include "widgets/EditorArtLayout.h"

#include <QFontMetrics>
#include <algorithm>
#include <optional>

namespace {

using EditorArtLayout::Control;

constexpr int kTitleLeft = 12; // from the slice's left edge
constexpr int kTitleBaseline = 12; // from the slice's top edge
constexpr int kMarkLeft = 6;
constexpr int kMarkWidth = 3;
constexpr int kPanelMargin = 3; // texts keep off the panel's bevel
constexpr int kGapToBox = 2;
constexpr int kGapBetweenTexts = 2;
constexpr int kLedSize = 10;
constexpr int kGapToLed = 4;
constexpr int kSmallestValueNameSize = 7;
constexpr int kEffectKnobHeight = 70;
constexpr int kEffect1Group = 6;
constexpr int kEffect2Group = 13;

// `tight` is the text's tight bounding rectangle in that font, about its
// baseline's left end.
PanelTextLayout::Text textAt(const QString& text, const QFont& font, const QRect& tight, QPoint baselineLeft, int owner)
{
    return { text, font, baselineLeft, tight.translated(baselineLeft), owner };
}

PanelTextLayout::Text textAt(const QString& text, const QFont& font, QPoint baselineLeft, int owner)
{
    return textAt(text, font, QFontMetrics(font).tightBoundingRect(text), baselineLeft, owner);
}

bool clashes(const QRect& ink, const std::vector<QRect>& blocked)
{
    for (const QRect& r : blocked) {
        if (ink.intersects(r))
            return true;
    }
    return false;
}

// The places to try for a caption, in order of preference, as the left end
// of the text's baseline. An LED strip is headed by its caption, as the
// value names run down beside its LEDs; other controls carry it underneath.
std::vector<QPoint> candidates(const QRect& box, const QRect& tight, bool headed)
{
    const int w = tight.width();
    const int centred = box.left() + (box.width() - w) / 2 - tight.left();
    const int underBaseline = box.bottom() + 1 + kGapToBox - tight.top();
    const int aboveBaseline = box.top() - kGapToBox - 1 - tight.bottom();
    const int besideMiddle = box.top() + (box.height() - tight.height()) / 2 - tight.top();
    const int besideBottom = box.bottom() - tight.bottom();
    const int besideTop = box.top() - tight.top();
    const int right = box.right() + 1 + kGapToBox - tight.left();
    const int left = box.left() - kGapToBox - w - tight.left();
    const QPoint under(centred, underBaseline);
    const QPoint above(centred, aboveBaseline);
    return {
        headed ? above : under,
        headed ? under : above,
        { box.right() + 1 - w - tight.left(), aboveBaseline },
        { box.left() - tight.left(), aboveBaseline },
        { right, besideMiddle },
        { left, besideMiddle },
        { right, besideBottom },
        { left, besideBottom },
        { right, besideTop },
        { left, besideTop },
    };
}

std::optional<PanelTextLayout::Text> placeCaption(
    const Control& control, const QRect& box, const QRect& allowed, const std::vector<QRect>& blocked)
{
    const QString caption = QString::fromLatin1(control.caption).trimmed();
    for (int size : { PanelTextLayout::kCaptionPixelSize, PanelTextLayout::kSmallCaptionPixelSize }) {
        const QFont font = PixelFont::system(size);
        const QRect tight = QFontMetrics(font).tightBoundingRect(caption);
        for (const QPoint& at : candidates(box, tight, isLedStrip(control.kind))) {
            PanelTextLayout::Text text = textAt(caption, font, tight, at, control.byte);
            if (allowed.contains(text.ink) && !clashes(text.ink, blocked))
                return text;
        }
    }
    return std::nullopt;
}

// The largest size up to the usual one at which every name fits its room.
QFont valueNameFont(const QStringList& names, int room)
{
    for (int size = PanelTextLayout::kValueNamePixelSize; size > kSmallestValueNameSize; --size) {
        const QFont font = PixelFont::system(size);
        bool fits = true;
        for (const QString& name : names)
            fits = fits && PixelFont::textWidth(font, name) <= room;
        if (fits)
            return font;
    }
    return PixelFont::system(kSmallestValueNameSize);
}

} // namespace

bool PanelTextLayout::controlDrawsItsCaption(ControlKind kind, int group, int height)
{
    if (kind == ControlKind::SingleLed)
        return true;
    return kind == ControlKind::Knob && (group == kEffect1Group || group == kEffect2Group)
        && height >= kEffectKnobHeight;
}

PanelTextLayout PanelTextLayout::compute()
{
    PanelTextLayout layout;
    const QFont titleFont = PixelFont::system(kTitlePixelSize, true);

    for (const EditorArtLayout::Group& group : EditorArtLayout::groups()) {
        const QRect slice = EditorArtLayout::slice(group.number);
        if (slice.isEmpty())
            continue;

        std::vector<QRect> blocked;
        const Text title = textAt(QString::fromLatin1(group.name), titleFont,
            slice.topLeft() + QPoint(kTitleLeft, kTitleBaseline), -group.number);
        const QRect mark(slice.left() + kMarkLeft, title.ink.top(), kMarkWidth, title.ink.height());
        layout.titles_.push_back(title);
        layout.titleMarks_.push_back(mark);
        blocked.push_back(title.ink.united(mark).adjusted(0, 0, kGapBetweenTexts, kGapBetweenTexts));
        if (group.number == 3 || group.number == 12)
            blocked.push_back(EditorArtLayout::kEnvelopeArea.translated(slice.topLeft()));

        std::vector<const Control*> members;
        for (const Control& control : EditorArtLayout::controls()) {
            if (control.group == group.number) {
                members.push_back(&control);
                blocked.push_back(control.box.translated(slice.topLeft()));
            }
        }

        // The strips come last: their captions are the ones that may have to
        // give way, since the strip's value names already tell what it is.
        std::stable_partition(
            members.begin(), members.end(), [](const Control* control) { return !isLedStrip(control->kind); });
        const QRect allowed = slice.adjusted(kPanelMargin, kPanelMargin, -kPanelMargin, -kPanelMargin);
        for (const Control* control : members) {
            if (controlDrawsItsCaption(control->kind, control->group, control->box.height()))
                continue;
            const auto placed = placeCaption(*control, control->box.translated(slice.topLeft()), allowed, blocked);
            if (!placed) {
                layout.unplaced_.push_back(control->byte);
                continue;
            }
            layout.captions_.push_back(*placed);
            blocked.push_back(
                placed->ink.adjusted(-kGapBetweenTexts, -kGapBetweenTexts, kGapBetweenTexts, kGapBetweenTexts));
        }
    }

    // Value names beside the LEDs of each strip, inside the strip's area of
    // the artwork (the strip's face is copied from there): to the right of
    // the LED, or to its left where another column of LEDs stands right of it.
    for (const EditorArtLayout::Strip& strip : EditorArtLayout::strips()) {
        const QRect area = strip.onArtwork;
        const auto namedOnLeft = [&strip](const QPoint& led) {
            for (const QPoint& other : strip.ledPlaces) {
                if (other.x() > led.x())
                    return true;
            }
            return false;
        };
        int room = area.width();
        for (const QPoint& led : strip.ledPlaces) {
            room = std::min(
                room, namedOnLeft(led) ? led.x() - kGapToLed - 1 : area.width() - (led.x() + kLedSize + kGapToLed) - 1);
        }
        const QFont font = valueNameFont(strip.valueNames, room);
        const int capHeight = QFontMetrics(font).tightBoundingRect("X").height();
        for (int v = 0; v < strip.valueNames.size() && v < int(strip.ledPlaces.size()); ++v) {
            const QPoint led = strip.ledPlaces[v];
            const QString& name = strip.valueNames[v];
            const int baseline = area.top() + led.y() + (kLedSize + capHeight) / 2;
            const int x = namedOnLeft(led) ? area.left() + led.x() - kGapToLed - PixelFont::textWidth(font, name)
                                           : area.left() + led.x() + kLedSize + kGapToLed;
            layout.valueNames_.push_back(textAt(name, font, QPoint(x, baseline), static_cast<int>(strip.kind)));
        }
    }
    return layout;
}
