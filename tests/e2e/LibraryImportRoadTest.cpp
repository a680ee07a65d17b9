// A SysEx file loaded into the program library from the file menu's route,
// and a record of it auditioned back on the instrument.
#include "EndToEndTest.h"
#include "librarian/P_BANK.h"
#include "library/core/Library_Class.h"
#include "sysex/Files_Module.h"
#include "sysex/formats/SysexMessages.h"

#include <QFile>

namespace {

using LibraryImportRoad = EndToEndTest;

Library_Class& library()
{
    return *NewLibrary_Module::PLIB;
}

TEST_F(LibraryImportRoad, ASysexFileLoadedIntoTheLibraryReachesTheInstrumentByteForByte)
{
    startEditor();
    // Three of the instrument's programs, as it dumps them, with a request
    // between them that the import passes over.
    std::vector<Bytes> images;
    std::string syx;
    for (int p = 0; p < 3; ++p) {
        images.push_back(instrument().program(2, 10 + p));
        syx += SysexMessages::programWrite(images.back(), 2, 10 + p);
        if (p == 0)
            syx += SysexMessages::programRequest(2, 10);
    }
    const QString path = folder.filePath(QStringLiteral("three.syx"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(syx.data(), static_cast<qint64>(syx.size()));
    }
    const std::int64_t before = library().getCatSize(17);
    library().Current_Cat = 17;

    // Answered NO: all three into the category shown, in file order; the
    // request is named as not taken.
    prompts->expectOpenFile(path)
        .expectThreeButtons(2, QStringLiteral("Sort bank programs into corresponding library categories?"))
        .expectMessage(QStringLiteral("3 programs were taken from this file. Not taken: 1 SysEx message that is not "
                                      "a program dump of the Vovaze AS-1."));
    Files_Module::F_LOAD(15, "", Files_Module::kToLibrary);
    ASSERT_EQ(library().getCatSize(17), before + 3);
    for (int p = 0; p < 3; ++p) {
        Bytes expected = images[static_cast<std::size_t>(p)];
        expected[106] = 17;
        EXPECT_EQ(library().getItem(before + p, 17), expected) << p;
    }
    // The import needs no librarian and opens none.
    EXPECT_FALSE(P_BANKExists());

    // A file with no program in it says so and adds nothing.
    const QString empty = folder.filePath(QStringLiteral("requests.syx"));
    {
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(SysexMessages::programRequest(0, 0)));
    }
    prompts->expectOpenFile(empty).expectMessage(QStringLiteral("No Vovaze AS-1 Programs Data found in this file!"));
    Files_Module::F_LOAD(15, "", Files_Module::kToLibrary);
    EXPECT_EQ(library().getCatSize(17), before + 3);

    // The last record, auditioned, is the instrument's program again.
    instrumentTakesProgramSilently(0, 0);
    library().SEND_Item(before + 2, 17);
    Bytes expected = images[2];
    expected[106] = 17;
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer() == expected; }));
}

} // namespace
