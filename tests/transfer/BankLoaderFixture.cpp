/*
 * Sets up and tears down the Bank Loader tests and builds their data. The constructor readies the
 * file types and the program library, and replaces the bank redraw with a log kept in redrawn. The
 * destructor deletes the loader window if one was made, then runs the deferred deletions so no
 * widget outlives the test. Images come from fixed seeds, so each bank and slot holds a distinct
 * program that is the same on every run.
 */
#include "BankLoaderFixture.h"

#include "base/DOZ_FileTypes.h"
#include "library/ProgramLibrarySetup.h"
#include "model/Bank_Module.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/SysexHooks.h"
#include "sysex/formats/SysexMessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

BankLoaderTest::BankLoaderTest()
{
    DOZ_FileTypes::_Initialize();
    ProgramLibrarySetup::createLibrary();
    // The library's own redraw would reach for its windows; the log serves.
    Bank_Module::updateProgramBanks = [this](std::int64_t bank) { redrawn.push_back(bank); };
}

BankLoaderTest::~BankLoaderTest()
{
    // The loader is deleted only if one exists. The queued deleteLater deletions then run before
    // the next test starts.
    if (pstLoaderExists())
        delete &PstLoader();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TZ_program BankLoaderTest::bankProgram(int bank, int k)
{
    TZ_program program = programNamed(
        "Bank" + std::to_string(bank) + " Prog" + std::to_string(k), static_cast<unsigned>(7000 + 100 * bank + k));
    program.SetCat(k % 20);
    return program;
}

std::string BankLoaderTest::bankImages(int banks)
{
    std::string data;
    for (int b = 0; b < banks; ++b) {
        for (int k = 0; k < 99; ++k) {
            const Bytes image = bankProgram(b, k).GetData();
            // Each bank adds 99 images, so banks = 2 yields 198 images back to back.
            data.append(image.begin(), image.end());
        }
    }
    return data;
}

std::string BankLoaderTest::programMessage(int bank, int program, const TZ_program& image)
{
    return SysexMessages::programWrite(image.GetData(), bank, program);
}

std::string BankLoaderTest::bankFile(int seedBank)
{
    std::string file;
    for (int k = 0; k < 99; ++k)
        file += programMessage(0, k, bankProgram(seedBank, k));
    return file;
}

void BankLoaderTest::splitInto(const std::vector<std::string>& messages)
{
    RUD_FileL_Module::SysexCol = messages;
}

QString BankLoaderTest::put(const QString& name, const std::string& content) const
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // A failed open is recorded as a test failure, but the write is still tried and the path is
    // returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.data(), static_cast<qint64>(content.size()));
    return path;
}

std::vector<std::string> BankLoaderTest::rows(const QTreeWidget& list)
{
    std::vector<std::string> texts;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = list.topLevelItem(r);
        texts.push_back(
            row->text(0).toStdString() + "|" + row->text(1).toStdString() + "|" + row->text(2).toStdString());
    }
    return texts;
}

std::vector<std::int64_t> BankLoaderTest::shownBanks()
{
    std::vector<std::int64_t> shown;
    for (std::int64_t b = 0; b < 10; ++b) {
        // For each of the ten banks, the source button and its program count must be hidden or
        // shown together.
        EXPECT_EQ(loader().PushL(b).isHidden(), loader().NoP(b).isHidden()) << b;
        if (!loader().PushL(b).isHidden())
            shown.push_back(b);
    }
    return shown;
}

std::vector<std::int64_t> BankLoaderTest::pressed(bool sources)
{
    std::vector<std::int64_t> down;
    for (std::int64_t b = 0; b < 10; ++b) {
        // When sources is true the PushL buttons are checked, otherwise the PushA buttons.
        if ((sources ? loader().PushL(b) : loader().PushA(b)).isChecked())
            down.push_back(b);
    }
    return down;
}
