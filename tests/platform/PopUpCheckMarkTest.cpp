/*
 * Opens the real pop-up menu tree with one entry marked checked and, from a polling timer, records
 * which shown actions carry a check mark. It then closes the menu without a choice so the blocking
 * call returns.
 */
#include "platform/widgets/QtPrompts.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

// The real pop-up menu shows a check mark on the entries marked checked and
// on no other.
TEST(QtPrompts, OnlyCheckedEntriesOfAMenuTreeShowACheckMark)
{
    QtPrompts real;
    std::vector<PopUpMenuEntry> entries(3);
    entries[0].text = "Copy";
    entries[0].tag = 1;
    entries[1].text = "Paste";
    entries[1].tag = 2;
    entries[1].checked = true;
    entries[2].text = "Delete";
    entries[2].tag = 3;

    QStringList checked;
    QStringList unchecked;
    auto* timer = new QTimer;
    timer->setInterval(5);
    // popUpMenuTree blocks in its own event loop, so the menu is looked for every 5 ms from inside
    // that loop, for up to 1000 tries.
    QObject::connect(timer, &QTimer::timeout, [&, timer, tries = 0]() mutable {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu && ++tries < 1000)
            return;
        timer->stop();
        timer->deleteLater();
        ASSERT_NE(menu, nullptr) << "no menu was shown";
        for (QAction* action : menu->actions())
            (action->isChecked() ? checked : unchecked) << action->text();
        // Closing without choosing is what makes the call answer kNoChoice, checked below.
        menu->close();
    });
    timer->start();

    EXPECT_EQ(real.popUpMenuTree(entries, { 40, 40 }), Prompts::kNoChoice);
    EXPECT_EQ(checked, QStringList({ "Paste" }));
    EXPECT_EQ(unchecked, QStringList({ "Copy", "Delete" }));
}
