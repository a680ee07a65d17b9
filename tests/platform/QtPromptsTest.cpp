/*
 * Drives each real prompt of QtPrompts, plus CheckBoxNoticeDialog and NonBlockingNotice, as a user
 * would, and checks what each call returns. Every blocking call opens a modal dialog or pop-up
 * menu and spins its own event loop, so the user's action is scheduled first with whenShown. That
 * timer fires inside the loop, finds the prompt through shownPrompt, and acts on it, which ends
 * the call. A prompt opened over another, such as a submenu or an overwrite question, is awaited
 * by a nested whenShown that is told to skip the outer prompt.
 */
#include "platform/widgets/QtPrompts.h"
#include "platform/widgets/CheckBoxNoticeDialog.h"
#include "platform/widgets/NonBlockingNotice.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Pop-up menus are looked for first because a QMenu is a popup, not a modal widget, so
// activeModalWidget would not find it.
QWidget* shownPrompt()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

// Acts on the next dialog or menu once it is on screen: the real prompts
// block in their own event loop, so the test's hand has to come from a
// timer. Whatever the action leaves open is closed after a while, so a
// broken test fails instead of hanging.
void whenShown(std::function<void(QWidget*)> act, QWidget* previous = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    // tries counts ticks; previous is the prompt an outer whenShown already handled, which stays
    // active underneath until the new one appears.
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act), previous, tries = 0]() mutable {
        QWidget* prompt = shownPrompt();
        if (prompt && prompt != previous && prompt->isVisible()) {
            timer->deleteLater();
            timer->stop();
            // The action often closes the prompt, which may delete it, so the later check goes
            // through a QPointer that becomes null.
            QPointer<QWidget> guard(prompt);
            act(prompt);
            // The failure is recorded before closing, so a prompt the action did not dismiss is
            // reported rather than silently closed.
            QTimer::singleShot(5000, [guard] {
                if (guard && guard->isVisible()) {
                    ADD_FAILURE() << "the prompt was left open";
                    guard->close();
                }
            });
        } else if (++tries > 1000) {
            timer->deleteLater();
            timer->stop();
            ADD_FAILURE() << "no prompt was shown";
        }
    });
    timer->start();
}

// Takes the first button whose text matches exactly, mnemonic ampersand included; callers use the
// result without a null check, so the label must match exactly.
QPushButton* buttonWithText(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Menu texts are compared as stored, so an item shown as "R&B" is looked up by its
// doubled-ampersand text.
QAction* actionWithText(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Making the action active and pressing Return triggers it as a keyboard user would, which ends
// the menu with that choice. A failed ASSERT returns only from choose, not from the calling
// lambda.
void choose(QMenu* menu, const QString& text)
{
    QAction* action = actionWithText(menu, text);
    ASSERT_NE(action, nullptr) << text.toStdString();
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
}

} // namespace

TEST(QtPrompts, ThreeButtonQuestionAnswersThePressedIndexAndCancelForEveryOtherWayOut)
{
    struct Case {
        const char* how;
        std::function<void(QWidget*)> act;
        int answer;
    };
    // Answers follow the button order: Cancel 0, OK 1, NO 2. Escape and the close box answer 0, as
    // Cancel does.
    const Case cases[] = {
        { "Cancel", [](QWidget* d) { buttonWithText(d, "&Cancel")->click(); }, 0 },
        { "OK", [](QWidget* d) { buttonWithText(d, "&OK")->click(); }, 1 },
        { "NO", [](QWidget* d) { buttonWithText(d, "&NO")->click(); }, 2 },
        { "Return presses the default OK", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); }, 1 },
        { "Esc", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }, 0 },
        { "the window's close box", [](QWidget* d) { d->close(); }, 0 },
    };
    QtPrompts real;
    ThreeButtonQuestion question;
    question.text = "Would you like to save changes to the library?";
    question.shown = { true, true, true };
    // Each action is scheduled before the call, since askThreeButtons does not return until the
    // dialog is gone.
    for (const Case& c : cases) {
        whenShown(c.act);
        EXPECT_EQ(real.askThreeButtons(question), c.answer) << c.how;
    }
}

TEST(QtPrompts, AHiddenButtonLeavesItsPlaceSoTheOthersNeverMove)
{
    QtPrompts real;
    ThreeButtonQuestion question;
    question.text = "Data not received or received incomplete - request again?";
    question.title = "Vovaze AS-1 Editor";
    // With shown left at its default, NO is hidden. The rects of Cancel and OK are kept, with an
    // empty rect in NO's slot, to compare against the dialog that shows all three buttons.
    std::array<QRect, 3> withoutNo;
    whenShown([&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Vovaze AS-1 Editor");
        EXPECT_FALSE(buttonWithText(d, "&NO")->isVisible());
        withoutNo = { buttonWithText(d, "&Cancel")->geometry(), QRect(), buttonWithText(d, "&OK")->geometry() };
        buttonWithText(d, "&OK")->click();
    });
    EXPECT_EQ(real.askThreeButtons(question), 1);

    question.shown = { true, true, true };
    whenShown([&](QWidget* d) {
        const QRect cancel = buttonWithText(d, "&Cancel")->geometry();
        const QRect no = buttonWithText(d, "&NO")->geometry();
        const QRect ok = buttonWithText(d, "&OK")->geometry();
        // Showing NO must not move Cancel or OK, and the left edges must run Cancel, NO, OK, so NO
        // fills the gap between them.
        EXPECT_EQ(cancel, withoutNo[0]);
        EXPECT_EQ(ok, withoutNo[2]);
        EXPECT_LT(cancel.left(), no.left());
        EXPECT_LT(no.left(), ok.left());
        buttonWithText(d, "&Cancel")->click();
    });
    EXPECT_EQ(real.askThreeButtons(question), 0);
}

TEST(QtPrompts, YesNoQuestionIsNoWhenEscaped)
{
    QtPrompts real;
    whenShown([](QWidget* d) { qobject_cast<QMessageBox*>(d)->button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(real.askYesNo("Are you sure you want to exit?"));
    whenShown([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_FALSE(real.askYesNo("Are you sure you want to exit?"));

    whenShown([](QWidget* d) {
        EXPECT_EQ(qobject_cast<QMessageBox*>(d)->text(), "Check connection.");
        QTest::keyClick(d, Qt::Key_Return);
    });
    // message shows the text in a QMessageBox, returns once Return dismisses it, and gives no
    // answer.
    real.message("Check connection.");
}

TEST(QtPrompts, PopUpMenuAnswersThePositionInTheItemListOrNone)
{
    QtPrompts real;
    const QStringList items { "Copy", "-", "", "R&B", "--", "Delete" };
    whenShown([](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        ASSERT_NE(menu, nullptr);
        QStringList shown;
        for (QAction* action : menu->actions())
            shown << (action->isSeparator() ? "<separator>" : action->text());
        // The empty item makes no entry; only a single dash is a separator;
        // "&" is shown as it is, not taken as a mnemonic.
        EXPECT_EQ(shown, QStringList({ "Copy", "<separator>", "R&&B", "--", "Delete" }));
        choose(menu, "Delete");
    });
    // The answer is the index in items, not in the menu. "Delete" is the fifth menu entry, because
    // the empty item made none, yet it answers 5, its place in items.
    EXPECT_EQ(real.popUpMenu(items, { 100, 100 }), 5);

    whenShown([](QWidget* w) { choose(qobject_cast<QMenu*>(w), "R&&B"); });
    // "R&B" is item 3 but only the third menu entry.
    EXPECT_EQ(real.popUpMenu(items, { 100, 100 }), 3);

    whenShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(real.popUpMenu(items, { 100, 100 }), Prompts::kNoChoice);
}

TEST(QtPrompts, PopUpMenuTreeAnswersTheTagOfAnItemInASubmenu)
{
    QtPrompts real;
    // Entries are text, tag and children. Choosing a leaf answers its tag, so "Osc 2 Freq" gives 2
    // whatever its position.
    const std::vector<PopUpMenuEntry> entries { { "Off", 0, {} },
        { "OSCILLATORS", -1, { { "Osc 1 Freq", 1, {} }, { "Osc 2 Freq", 2, {} } } } };
    whenShown([](QWidget* root) {
        auto* menu = qobject_cast<QMenu*>(root);
        menu->setActiveAction(actionWithText(menu, "OSCILLATORS"));
        // Right opens the active submenu. The nested whenShown gets root as previous so that it
        // waits for the submenu instead of acting on the root menu again.
        QTest::keyClick(menu, Qt::Key_Right);
        whenShown([](QWidget* sub) { choose(qobject_cast<QMenu*>(sub), "Osc 2 Freq"); }, root);
    });
    EXPECT_EQ(real.popUpMenuTree(entries, { 50, 50 }), 2);
}

TEST(QtPrompts, SaveDialogAddsTheDefaultSuffixBeforeItsOverwriteQuestion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath("My Bank.qvm5_bank");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QtPrompts real;
    bool askedToReplace = false;
    whenShown([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->defaultSuffix(), "qvm5_bank");
        EXPECT_EQ(dialog->windowTitle(), "Save Bank");
        // The user types the name without its extension; the file with the
        // extension exists, so the dialog must ask before replacing it.
        whenShown(
            [&](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                ASSERT_NE(box, nullptr);
                // Records whether the question names the suffixed file, which shows the suffix was
                // added before the existence check. Yes allows the replacement.
                askedToReplace = box->text().contains("My Bank.qvm5_bank");
                box->button(QMessageBox::Yes)->click();
            },
            dialog);
        dialog->selectFile(dir.filePath("My Bank"));
        // The nested whenShown is scheduled before accepting, because accepting an existing name
        // opens the overwrite question on top of the file dialog.
        static_cast<QDialog*>(dialog)->accept();
    });
    // The request holds title, filter, initial name and default suffix; the path comes back with
    // the suffix added.
    const auto chosen = real.saveFile({ "Save Bank", "Bank (*.qvm5_bank)", "My Bank", "qvm5_bank" });
    EXPECT_TRUE(askedToReplace);
    EXPECT_EQ(chosen, existing);

    whenShown([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(real.openFile({ "Load Bank", "Bank (*.qvm5_bank)", {}, {} }), std::nullopt);
}

TEST(QtPrompts, ASaveDialogAddsTheExtensionOfTheChosenTypeToANameTypedWithoutOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The combined entry lists .qvm5_bank first, and a name typed under it gets .qvm5_bank.
    const QString banks = "Vovaze AS  Program Bank, Raw SysEx Data (*.qvm5_bank *.syx);;"
                          "Vovaze AS  Program Bank (*.qvm5_bank);;Raw SysEx Data (*.syx)";
    QFile existing(dir.filePath("old.qvm5_bank"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    struct Case {
        const char* typed;
        QString filter;
        QString defaultSuffix;
        QString chosenEntry; // empty: the entry the dialog opens with
        const char* saved;
    };
    // A name without an extension takes the selected entry's extension: mybank becomes mybank.syx
    // under the Raw SysEx entry. A typed extension is kept, and a "*" pattern adds nothing.
    const Case cases[] = {
        { "mybank", banks, {}, {}, "mybank.qvm5_bank" },
        { "mybank", banks, {}, "Raw SysEx Data (*.syx)", "mybank.syx" },
        { "mybank.syx", banks, {}, {}, "mybank.syx" },
        { "mylib", "Vovaze AS  Program Library (*.qvm5_lib)", {}, {}, "mylib.qvm5_lib" },
        { "seq", "Vovaze AS  Sequencer Templates (*.qvm5_seq)", "qvm5_seq", {}, "seq.qvm5_seq" },
        { "notes", "All files (*)", {}, {}, "notes" },
        // The dialog's own question must name the file that will be replaced.
        { "old", banks, {}, {}, "old.qvm5_bank" },
    };
    QtPrompts real;
    for (const Case& c : cases) {
        // Decided per case before the dialog opens, so only a case whose file already exists
        // schedules an answer to the overwrite question.
        const bool replaces = QFileInfo::exists(dir.filePath(c.saved));
        QString asked;
        whenShown([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            if (replaces) {
                whenShown(
                    [&](QWidget* question) {
                        auto* box = qobject_cast<QMessageBox*>(question);
                        ASSERT_NE(box, nullptr);
                        asked = box->text();
                        box->button(QMessageBox::Yes)->click();
                    },
                    dialog);
            }
            if (!c.chosenEntry.isEmpty())
                dialog->selectNameFilter(c.chosenEntry);
            dialog->selectFile(dir.filePath(c.typed));
            static_cast<QDialog*>(dialog)->accept();
        });
        const auto chosen = real.saveFile({ "Save", c.filter, {}, c.defaultSuffix });
        // value_or turns a cancelled dialog into a readable mismatch instead of dereferencing an
        // empty optional.
        EXPECT_EQ(chosen.value_or("(cancelled)").toStdString(), dir.filePath(c.saved).toStdString())
            << c.filter.toStdString();
        // For "old" the question must name old.qvm5_bank, the name after the extension was added.
        if (replaces)
            EXPECT_TRUE(asked.contains(c.saved)) << asked.toStdString();
    }
}

TEST(QtPrompts, TextEntryGivesTheTypedTextOrNoneWhenCancelled)
{
    QtPrompts real;
    whenShown([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), "Init");
        dialog->setTextValue("Fat Bass");
        dialog->accept();
    });
    EXPECT_EQ(real.askText({ "Rename", "Name:", "Init" }), "Fat Bass");
    whenShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    // Escape answers nullopt rather than the initial text.
    EXPECT_EQ(real.askText({ "Rename", "Name:", "Init" }), std::nullopt);
}

TEST(QtPrompts, NoticeWithCheckBoxAnswersWhetherTheBoxWasEverTicked)
{
    QtPrompts real;
    const CheckBoxNotice notice { "Global Settings", "Apply the changes on the unit.", "Don't show this again " };
    // Ticked, cleared again, then "OK" by Return.
    whenShown([](QWidget* d) {
        auto* dialog = dynamic_cast<CheckBoxNoticeDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Global Settings");
        dialog->CheckBox1->click();
        // Ticking and then clearing still answers true: the result reports whether the box was
        // ever ticked, not its final state.
        dialog->CheckBox1->click();
        QTest::keyClick(d, Qt::Key_Return);
    });
    EXPECT_TRUE(real.noticeWithCheckBox(notice));
    // Closed without a tick.
    whenShown([](QWidget* d) { d->close(); });
    EXPECT_FALSE(real.noticeWithCheckBox(notice));
}

TEST(NonBlockingNotice, ReturnsAtOnceAndCanBeClosedLaterByWhoeverHoldsIt)
{
    QWidget window;
    window.show();
    QPointer<QMessageBox> notice = NonBlockingNotice::show(&window, "Sequencer", "Recording...");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    // With a parent, the notice is window modal. It is still the active modal widget, although
    // show has already returned.
    EXPECT_EQ(notice->windowModality(), Qt::WindowModal);
    EXPECT_EQ(QApplication::activeModalWidget(), notice.data());

    notice->close();
    // The notice deletes itself once closed. Processing the deferred deletions leaves the QPointer
    // null, so whoever holds it must check it before use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(notice.isNull());

    QPointer<QMessageBox> withoutParent = NonBlockingNotice::show(nullptr, {}, "Recording...");
    // Without a parent it is application modal instead, and an empty title is accepted.
    EXPECT_EQ(withoutParent->windowModality(), Qt::ApplicationModal);
    withoutParent->close();
}
