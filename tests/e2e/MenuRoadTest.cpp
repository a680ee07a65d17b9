// The main window's menu against the instrument: the current program both
// ways, by shortcut and by a click on the menu, and a file load whose choice
// is cancelled, which stays quiet.
#include "EndToEndTest.h"
#include "editor/EditXWindow.h"
#include "model/Declaration_Module.h"
#include "model/DefaultProgram.h"
#include "transfer/RenameDialog.h"
#include "transfer/WriteDialog.h"
#include "widgets/MenuEdit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class MenuRoad : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        // Over JACK without a server the whole test skips.
        if (IsSkipped())
            return;
        startEditor();
        EditXWindow& window = EditX();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_FALSE(window.ON_Intro);
        // An activation asks for the edit buffer shortly after; that
        // exchange ends before the test's own begins.
        ASSERT_TRUE(waitFor([&] { return !window.TimerPrgReq().isActive(); }));
        ASSERT_TRUE(waitFor([&] { return editorEditBuffer() == instrument().editBuffer(); }));
        receivedBeforeMarker();
    }

    static QAction& item(const char* name)
    {
        QAction* found = EditX().menuItem(QString::fromLatin1(name));
        if (!found)
            throw std::logic_error(std::string("no menu item ") + name);
        return *found;
    }

    // Opens the item's menu with a click on the bar and clicks the item.
    static void click(const char* menuName, const char* itemName)
    {
        MenuEdit& bar = *EditX().menuEdit();
        QMenu* menu = item(menuName).menu();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu->menuAction()).center());
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&item(itemName)).center());
    }
};

TEST_F(MenuRoad, ReceiveCurrentProgramByItsShortcutBringsTheInstrumentsEditBuffer)
{
    instrumentTakesProgramSilently(2, 7);
    const Bytes theirs = instrument().editBuffer();
    ASSERT_NE(editorEditBuffer(), theirs);

    QTest::keySequence(&EditX(), item("MIDIReceiveCurrentProgram").shortcut());

    EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == theirs; }));
}

TEST_F(MenuRoad, TransmitCurrentProgramChosenByMouseReplacesTheInstrumentsEditBuffer)
{
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    edit.SetNameA("MENU ROAD");
    const Bytes ours = edit.GetData();
    ASSERT_NE(instrument().editBuffer(), ours);

    click("MIDImnu", "MIDITransmitCurrentProgram");

    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer() == ours; }));
    const std::vector<Bytes> sent = receivedBeforeMarker();
    ASSERT_EQ(sent.size(), 1u) << describe(sent);
    EXPECT_EQ(sent[0].size(), 1182u);
}

TEST_F(MenuRoad, SingleProgramCommandsOpenTheirDialogsAndInitialiseTheEditBuffer)
{
    for (const char* name : { "ProgramLoadSingleProgram", "ProgramSaveSingleProgram", "EditPasteProgram",
             "EditCopyProgram", "EditWriteProgram", "EditRenameProgram", "EditInitializeProgram" })
        EXPECT_TRUE(item(name).isEnabled()) << name;

    QTest::keySequence(&EditX(), item("EditWriteProgram").shortcut());
    ASSERT_TRUE(writeDialogExists());
    writesnd().scl().click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(writeDialogExists());

    // Away from the bank page the rename is the edit buffer's.
    QApplication::setActiveWindow(&EditX());
    QTest::keySequence(&EditX(), item("EditRenameProgram").shortcut());
    ASSERT_TRUE(renameDialogExists());
    EXPECT_EQ(renwin().Typex, "ED");
    renwin().PushButton1().click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QApplication::setActiveWindow(&EditX());
    receivedBeforeMarker();
    click("EditMenu", "EditInitializeProgram");
    EXPECT_TRUE(waitFor([this] { return instrument().editBuffer() == DefaultProgram::image(); }));
    EXPECT_EQ(editorEditBuffer(), DefaultProgram::image());
}

TEST_F(MenuRoad, ALoadWhoseFileChoiceIsCancelledSendsNothing)
{
    QAction& loadSysex = item("FileLoadSysexFile");
    EXPECT_TRUE(loadSysex.isEnabled());
    prompts->expectOpenFile(std::nullopt);
    loadSysex.trigger();
    EXPECT_TRUE(receivedBeforeMarker().empty());
}

} // namespace
