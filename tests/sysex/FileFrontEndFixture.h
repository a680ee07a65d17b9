#pragma once

#include "FileTestSupport.h"
#include "RecordingBankLoader.h"
#include "SysexTestFixture.h"

#include <QString>
#include <QTemporaryDir>

#include <string>

// The SysEx fixture with the document file types created, an empty folder
// for the files a test chooses, writes or drops, the phantom stand-in
// emptied and a Bank Loader that records its loads.
class FileFrontEndTest : public SysexTest {
protected:
    FileFrontEndTest();

    // A path in the test's folder, as the dialogs give it back.
    QString path(const QString& name) const;
    std::string pathText(const QString& name) const;
    void put(const QString& name, const std::string& content) const;
    // The whole file; empty when it does not exist.
    std::string contentOf(const QString& name) const;
    bool exists(const QString& name) const;

    QTemporaryDir dir;
    RecordingBankLoader bankLoader;
};
