/*
 * Tests MesQ, the three-button question dialog, together with MOKBox, which asks through it. It
 * checks the fixed geometry and captions, which button answers which index and what Return, Escape
 * and closing answer. It also checks that each question gets a fresh dialog and that MOKBox leaves
 * its answer in OKSelect. A question runs modally, so whenAsked must be called before ask: it
 * queues a zero-delay timer that fires inside the dialog's modal loop, while ask blocks until an
 * answer arrives. The button indices are 0 for Cancel, 1 for OK and 2 for NO.
 */
#include "editor/MesQ.h"
#include "ScriptedPrompts.h"
#include "editor/EditorPrompts.h"
#include "model/EditorFlags.h"
#include "sysex/MOKBox.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `act` on the question dialog once it is up, from inside its modal
// loop.
void whenAsked(std::function<void(MesQ&)> act)
{
    // A zero-delay timer fires only once the event loop runs, which by then is the dialog's modal
    // loop.
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = dynamic_cast<MesQ*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no question is up";
        act(*dialog);
    });
}

// The three flags are indexed like the buttons (Cancel, OK, NO). The result is the index of the
// button that answered.
int ask(const QString& text, std::array<bool, 3> shown)
{
    ThreeButtonQuestion question;
    question.text = text;
    question.shown = shown;
    EditorPrompts editorPrompts;
    return editorPrompts.askThreeButtons(question);
}

TEST(MesQDialog, HasItsFixedGeometryTitleAndCaptions)
{
    MesQ dialog;
    EXPECT_EQ(dialog.windowTitle(), "Vovaze AS-1 Editor");
    EXPECT_EQ(dialog.size(), QSize(327, 88));
    // Equal minimum and maximum sizes make the dialog fixed at 327 by 88.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    const QLabel& label = dialog.Label();
    EXPECT_EQ(label.text(), "-");
    EXPECT_EQ(label.geometry(), QRect(7, 5, 316, 48));
    EXPECT_EQ(label.alignment(), Qt::AlignCenter);
    EXPECT_TRUE(label.wordWrap());
    EXPECT_EQ(label.font().pixelSize(), 12);

    struct Button {
        int index;
        const char* caption;
        int left;
    };
    // Listed left to right: Cancel at 43, NO at 130 and OK at 217. Each button is 75 wide with a
    // 12-pixel gap, since 43 + 75 = 118 and 130 - 118 = 12.
    for (const Button& b : { Button { 0, "&Cancel", 43 }, Button { 2, "&NO", 130 }, Button { 1, "&OK", 217 } }) {
        const QPushButton& button = dialog.cmdOK(b.index);
        EXPECT_EQ(button.text(), b.caption);
        EXPECT_EQ(button.geometry(), QRect(b.left, 59, 75, 20)) << b.caption;
        EXPECT_EQ(button.font().pixelSize(), 11);
        // Only OK is the default button, which is why Return answers OK.
        EXPECT_EQ(button.isDefault(), b.index == MesQ::kOk) << b.caption;
    }
    // Focus order Cancel, NO, OK.
    EXPECT_EQ(dialog.cmdOK(0).nextInFocusChain(), &dialog.cmdOK(2));
    EXPECT_EQ(dialog.cmdOK(2).nextInFocusChain(), &dialog.cmdOK(1));

    dialog.Label().setText("Would you like to save changes to the  Vovaze AS-1  Bank?");
    // Rendering with a long text must leave the size unchanged.
    const QImage picture = dialog.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(327, 88));
}

TEST(MesQDialog, EachShownButtonAnswersItsIndexAndHiddenOnesLeaveTheirPlaceEmpty)
{
    struct Case {
        std::array<bool, 3> shown;
        int pressed;
    };
    // Each case gives the shown flags by button index and the button pressed, which is also the
    // expected answer.
    const std::vector<Case> cases = {
        { { true, true, false }, 0 },
        { { true, true, false }, 1 },
        { { true, true, true }, 2 },
        { { false, true, false }, 1 },
    };
    for (const Case& c : cases) {
        std::array<bool, 3> visible {};
        std::array<QRect, 3> places {};
        // Captures by reference. The lambda runs before ask returns, so visible and places are
        // filled by the time they are checked.
        whenAsked([&](MesQ& dialog) {
            for (int i = 0; i < 3; ++i) {
                visible[static_cast<std::size_t>(i)] = dialog.cmdOK(i).isVisible();
                places[static_cast<std::size_t>(i)] = dialog.cmdOK(i).geometry();
            }
            EXPECT_EQ(dialog.Label().text(), "Replace program?");
            QTest::mouseClick(&dialog.cmdOK(c.pressed), Qt::LeftButton);
        });
        EXPECT_EQ(ask("Replace program?", c.shown), c.pressed);
        EXPECT_EQ(visible, c.shown);
        // The OK and NO places stay fixed whatever is shown, so the visible buttons do not close
        // up over a hidden one.
        EXPECT_EQ(places[1], QRect(217, 59, 75, 20));
        EXPECT_EQ(places[2], QRect(130, 59, 75, 20));
    }
}

TEST(MesQDialog, ReturnAnswersOkAndEscOrClosingAnswersCancel)
{
    whenAsked([](MesQ& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    EXPECT_EQ(ask("Sort programs into corresponding library categories?", { true, true, true }), MesQ::kOk);

    whenAsked([](MesQ& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(ask("Sort programs into corresponding library categories?", { true, true, true }), MesQ::kCancel);

    // Whatever the buttons shown, the window manager's close answers Cancel.
    whenAsked([](MesQ& dialog) { dialog.close(); });
    EXPECT_EQ(ask("Would you like to save changes to the library?", { false, true, true }), MesQ::kCancel);
}

TEST(MesQDialog, EveryQuestionGetsAFreshDialogAndALongTextWrapsInsideTheLabel)
{
    const QString longText = "Would you like to save changes to the  Vovaze AS-1  Bank? "
                             "Would you like to save changes to the  Vovaze AS-1  Bank?";
    std::vector<MesQ*> dialogs;
    for (int i = 0; i < 2; ++i) {
        whenAsked([&](MesQ& dialog) {
            dialogs.push_back(&dialog);
            EXPECT_EQ(dialog.windowTitle(), "Vovaze AS-1 Editor");
            // A height for the label's 316-pixel width greater than one line height means the text
            // wraps. Staying within 48 means it fits the label.
            EXPECT_GT(dialog.Label().heightForWidth(316), dialog.Label().fontMetrics().height());
            EXPECT_LE(dialog.Label().heightForWidth(316), 48);
            // The first question is answered NO (2) and the second OK (1).
            dialog.cmdOK(i == 0 ? 2 : 1).click();
        });
        EXPECT_EQ(ask(longText, { true, true, true }), i == 0 ? 2 : 1);
    }
    ASSERT_EQ(dialogs.size(), 2u);
    // The first dialog was gone before the second was made.
    EXPECT_EQ(QApplication::topLevelWidgets().count(), 0);
}

TEST(MOKBox, LeavesTheAnswerInOKSelectWhichReadsCancelBeforeAnyQuestion)
{
    // Before any question OKSelect holds 0, the Cancel index.
    EXPECT_EQ(Declaration_Module::OKSelect, 0);
    ScriptedPrompts prompts;
    // The scripted answers are used in order: 1, then 2, then 0.
    prompts.expectThreeButtons(1, "Replace program?")
        .expectThreeButtons(2, "Replace program?")
        .expectThreeButtons(0, "Replace program?");

    ZZZZZ::MOKBox("Replace program?", true, true, false);
    EXPECT_EQ(Declaration_Module::OKSelect, 1);
    // MOKBox passes its three flags in argument order as the buttons shown.
    EXPECT_EQ(prompts.shown().back().buttonsShown, (std::array<bool, 3> { true, true, false }));
    ZZZZZ::MOKBox("Replace program?", false, true, true);
    EXPECT_EQ(Declaration_Module::OKSelect, 2);
    EXPECT_EQ(prompts.shown().back().buttonsShown, (std::array<bool, 3> { false, true, true }));
    ZZZZZ::MOKBox("Replace program?", true, true, true);
    EXPECT_EQ(Declaration_Module::OKSelect, 0);
}

} // namespace
