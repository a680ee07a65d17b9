#pragma once

#include <QFont>
#include <QListWidget>
#include <QString>

// The look the librarian's two list boxes share around their painted rows:
// a black ground, a grey border and a dark scroll bar, in the panel's
// colours rather than the platform's light ones.
namespace LibrarianListStyle {

inline QString sheet()
{
    return QStringLiteral("QListWidget { background: black; border: 1px solid #8F8F8F; }"
                          "QScrollBar:vertical { background: #202124; width: 14px; margin: 0; }"
                          "QScrollBar::handle:vertical { background: #6E737B; border: 1px solid #8F8F8F;"
                          " border-radius: 2px; min-height: 24px; }"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: #454545; }");
}

// The settings both lists share: several rows selectable, no horizontal
// scroll bar, rows of one height, no focus ring, 13-px text, the sheet above.
inline void apply(QListWidget& list)
{
    constexpr int kTextSize = 13;
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setUniformItemSizes(true);
    list.setAttribute(Qt::WA_MacShowFocusRect, false);
    QFont f = list.font();
    f.setPixelSize(kTextSize);
    list.setFont(f);
    list.setStyleSheet(sheet());
}

} // namespace LibrarianListStyle
