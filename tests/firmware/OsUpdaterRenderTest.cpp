// The firmware updater as a user opens it in the running editor, from the
// librarian's Help menu: the chooser, then the transfer window once an
// update file has been chosen.
#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"
#include "firmware/OsUpdateChooser.h"
#include "firmware/OsUpdateTransfer.h"
#include "librarian/P_BANK.h"
#include "shell/TestSeams.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// An update of two messages with the maker's header.
std::string update()
{
    std::string message { '\xF0', '\x00', '\x40', '\x05' };
    for (int i = 0; i < 40; ++i)
        message.push_back(static_cast<char>(i));
    message.push_back('\xF7');
    return message + message;
}

// Each modal window of the updater is taken as it shows; the chooser then
// opens the file, and the transfer window is closed without a start.
class OsUpdaterRender : public MainWindowRender {
protected:
    OsUpdaterRender()
    {
        TestSeams::modalRun = [this](QDialog& dialog) {
            dialog.show();
            if (auto* chooser = dynamic_cast<OsUpdateChooser*>(&dialog)) {
                chooserPicture = shown(*chooser);
                prompts.expectOpenFile(path);
                chooser->PushBut().click();
            } else if (auto* transfer = dynamic_cast<OsUpdateTransfer*>(&dialog)) {
                transferPicture = shown(*transfer);
            }
            if (dialog.isVisible())
                dialog.close();
        };
    }

    ~OsUpdaterRender() override { TestSeams::modalRun.clear(); }

    void runUpdater()
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string content = update();
        file.write(content.data(), static_cast<qint64>(content.size()));
        file.close();

        EditXWindow& window = startEditor();
        passSplash(window);
        window.menuItem(u"FileVov208BankManagerLibrarian")->trigger();
        P_BANKWindow& librarian = P_BANK();
        shown(librarian);
        librarian.menuItem(u"Help_OSUpdate")->trigger();
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("update.syx"));
    QImage chooserPicture;
    QImage transferPicture;
};

TEST_F(OsUpdaterRender, TheChooserLooksAsStored)
{
    runUpdater();
    EXPECT_TRUE(RenderComparison::matchesStored(chooserPicture, QStringLiteral("os-update-chooser")));
}

TEST_F(OsUpdaterRender, TheTransferWindowReadyToStartLooksAsStored)
{
    runUpdater();
    EXPECT_TRUE(RenderComparison::matchesStored(transferPicture, QStringLiteral("os-update-transfer")));
}

} // namespace
