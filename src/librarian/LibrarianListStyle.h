#pragma once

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

} // namespace LibrarianListStyle
