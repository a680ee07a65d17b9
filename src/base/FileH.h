#pragma once

#include "base/FileType.h"
#include "base/Migration_Module.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class PhantomClass;

// The file dialogs, the whole-file read of a chosen file, and the phantom
// bank collection.
namespace FileH {

// The phantom bank collection; start-up creates it.
inline std::shared_ptr<PhantomClass> PhC;

// The open dialog for files of the filter's types, through the prompts
// service. None when the user cancels or the dialog fails.
std::optional<Migration_Module::FileItem> Dialog_Load(
    const QString& title, const FileTypeFilter& filter, const QString& suggestedName);

// The save dialog; the suggested name is cleaned by checkFileName first, and
// the dialog adds the filter's first extension to a name typed without one.
std::optional<Migration_Module::FileItem> Dialog_Save(
    const QString& title, const FileTypeFilter& filter, const QString& suggestedName);

// The whole file at the path; empty when missing, empty or unreadable.
QByteArray Load_Binary_File(const QString& path);

} // namespace FileH
