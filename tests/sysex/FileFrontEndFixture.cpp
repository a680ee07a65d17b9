/*
 * Test fixture helpers for the file front-end tests. The constructor registers the document file
 * types and checks that the temporary folder exists. Each helper then maps a bare file name to a
 * path inside that folder and writes, reads or checks that file.
 */
#include "FileFrontEndFixture.h"

#include "RecordingBankLoader.h"
#include "base/DOZ_FileTypes.h"

#include <QFile>
#include <QFileInfo>

FileFrontEndTest::FileFrontEndTest()
{
    DOZ_FileTypes::_Initialize();
    EXPECT_TRUE(dir.isValid());
}

QString FileFrontEndTest::path(const QString& name) const
{
    return dir.filePath(name);
}

std::string FileFrontEndTest::pathText(const QString& name) const
{
    return path(name).toStdString();
}

void FileFrontEndTest::put(const QString& name, const std::string& content) const
{
    QFile file(path(name));
    // An ASSERT failing inside this void helper returns only from put, not from the calling test,
    // so the test carries on with a file that is missing or partly written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(file.write(content.data(), static_cast<qint64>(content.size())), static_cast<qint64>(content.size()));
}

std::string FileFrontEndTest::contentOf(const QString& name) const
{
    QFile file(path(name));
    // A missing or unopenable file reads as an empty string, so a test cannot tell "absent" from
    // "empty" by this value alone.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return FileTestSupport::asText(file.readAll());
}

bool FileFrontEndTest::exists(const QString& name) const
{
    return QFileInfo::exists(path(name));
}
