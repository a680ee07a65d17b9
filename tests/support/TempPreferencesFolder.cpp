/*
 * Points the preferences root at a temporary folder while alive and reads and writes the editor's
 * files under it through PreferencesFolder, so every path follows the redirect.
 */
#include "TempPreferencesFolder.h"

#include "platform/PreferencesFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TempPreferencesFolder::TempPreferencesFolder()
{
    // Non-fatal: the root is redirected even if the folder could not be made.
    EXPECT_TRUE(dir_.isValid()) << dir_.errorString().toStdString();
    previousRoot_ = PreferencesFolder::redirectRoot(dir_.path());
}

TempPreferencesFolder::~TempPreferencesFolder()
{
    // Runs before dir_ is destroyed, so the root is restored before the temporary folder goes.
    PreferencesFolder::redirectRoot(previousRoot_);
}

QString TempPreferencesFolder::folder() const
{
    return PreferencesFolder::path();
}

QString TempPreferencesFolder::filePath(const QString& name) const
{
    return PreferencesFolder::filePath(name);
}

void TempPreferencesFolder::put(const QString& name, const QByteArray& content) const
{
    QDir().mkpath(folder());
    QFile file(filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.errorString().toStdString();
    ASSERT_EQ(file.write(content), content.size());
}

QByteArray TempPreferencesFolder::contentOf(const QString& name) const
{
    QFile file(filePath(name));
    // A missing file reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
