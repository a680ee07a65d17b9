/*
 * Checks that NoteKeyRouting::attach offers key presses with printable text and no Ctrl modifier
 * to the note player before a list sees them. It also checks that a text field keeps its own
 * letters. The fixture builds a window with a list and a line edit and puts a player hook in place
 * that records every key it is offered. With PlayerResult a key the player takes stops there and a
 * refused one reaches the list. With AlwaysHandled every offered letter stops, and a window
 * without routing passes nothing to the player.
 */
#include "widgets/NoteKeyRouting.h"
#include "shell/NotePlayerHooks.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A window with a list whose type-ahead would jump to "zebra" or "Quail",
// and a text field; the player takes lower-case letters only.
class NoteKeyRoutingTest : public ::testing::Test {
protected:
    NoteKeyRoutingTest()
    {
        auto* layout = new QVBoxLayout(&window);
        list = new QListWidget;
        list->addItems({ "apple", "Quail", "zebra" });
        list->setCurrentRow(0);
        field = new QLineEdit;
        layout->addWidget(list);
        layout->addWidget(field);
        // The hook answers true only when the first character is a lower-case letter, so 'z' is
        // taken and 'Q' is refused.
        NotePlayerHooks::playNoteOn = [this](const std::string& key) {
            played.push_back(key);
            return !key.empty() && key[0] >= 'a' && key[0] <= 'z';
        };
        window.show();
    }
    // The hook is cleared so that no later test calls into this destroyed fixture.
    ~NoteKeyRoutingTest() override { NotePlayerHooks::playNoteOn = nullptr; }

    QWidget window;
    QListWidget* list = nullptr;
    QLineEdit* field = nullptr;
    std::vector<std::string> played;
};

using Played = std::vector<std::string>;

TEST_F(NoteKeyRoutingTest, LettersReachThePlayerBeforeAListAndOtherKeysKeepTheirUse)
{
    NoteKeyRouting::attach(window, NoteKeyRouting::Answer::PlayerResult);
    list->setFocus();

    QTest::keyClick(list, Qt::Key_Z);
    EXPECT_EQ(list->currentRow(), 0) << "the note key did not move the selection";
    EXPECT_EQ(played, Played { "z" });

    // Not taken by the player: the list has it as usual.
    QTest::keyClick(list, 'Q');
    EXPECT_EQ(list->currentRow(), 1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 2);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Escape);
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(played, (Played { "z", "Q" })) << "keys without printable text, or with Ctrl, are not offered";

    // A text field keeps its letters.
    played.clear();
    field->setFocus();
    // Focus in the line edit keeps both letters there, and the player hears none of them.
    QTest::keyClicks(field, "zx");
    EXPECT_EQ(field->text(), "zx");
    EXPECT_EQ(played, Played {});
}

TEST_F(NoteKeyRoutingTest, AWindowThatAlwaysAnswersHandledKeepsEveryLetterFromItsList)
{
    NoteKeyRouting::attach(window, NoteKeyRouting::Answer::AlwaysHandled);
    list->setFocus();
    // Both keys are offered and kept from the list, so 'Q' is stopped even though the player
    // refused it.
    QTest::keyClick(list, 'Q');
    QTest::keyClick(list, Qt::Key_Z);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(played, (Played { "Q", "z" }));
}

TEST_F(NoteKeyRoutingTest, WindowsWithoutTheRoutingAreLeftAlone)
{
    list->setFocus();
    // Without attach the list's type-ahead takes 'z' and jumps to "zebra" at row 2.
    QTest::keyClick(list, Qt::Key_Z);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(played, Played {});
}

} // namespace
