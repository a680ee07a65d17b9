#pragma once

#include "TempPreferencesFolder.h"
#include "TransferTestFixture.h"
#include "transfer/PstLoader.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

// The Bank Loader over the transfer fixture: the program library exists (for
// the clipboard), the loader is installed as at start-up, and files can be
// put into a folder for the open dialog to choose.
class BankLoaderTest : public TransferTest {
public:
    BankLoaderTest();
    ~BankLoaderTest() override;

    // Program k of bank image b in the data below.
    static TZ_program bankProgram(int bank, int k);
    // `banks` whole bank images of bankProgram, back to back.
    static std::string bankImages(int banks);
    // A 1184-byte program write.
    static std::string programMessage(int bank, int program, const TZ_program& image);
    // A bank file: 99 program writes, all naming bank 0.
    static std::string bankFile(int seedBank);

    // The messages of a SysEx file, as the file front end splits them.
    static void splitInto(const std::vector<std::string>& messages);

    // Writes the file and returns its path.
    QString put(const QString& name, const std::string& content) const;

    static PstLoaderWindow& loader() { return PstLoader(); }
    // The texts of a list's rows, one string per row with the cells joined
    // by "|".
    static std::vector<std::string> rows(const QTreeWidget& list);
    // Indexes of the visible source buttons (the counts must match them).
    static std::vector<std::int64_t> shownBanks();
    static std::vector<std::int64_t> pressed(bool sources);

    TempPreferencesFolder preferences;
    QTemporaryDir dir;
};
