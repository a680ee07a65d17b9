/*
 * Opens the load and save dialogs through the prompts service and reads a chosen file whole. Both
 * dialogs turn the chosen path into a file item, and a cancel or any standard exception comes back
 * as none, so callers test only for an empty result.
 */
#include "base/FileH.h"

#include "base/FileNameCleaning.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"

#include <exception>

namespace FileH {

namespace {

std::optional<Migration_Module::FileItem> asItem(const std::optional<QString>& path)
{
    if (!path)
        return std::nullopt;
    return Migration_Module::FileItem(*path);
}

} // namespace

std::optional<Migration_Module::FileItem> Dialog_Load(
    const QString& title, const FileTypeFilter& filter, const QString& suggestedName)
{
    try {
        return asItem(prompts().openFile({ title, filter.text(), suggestedName, {} }));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Migration_Module::FileItem> Dialog_Save(
    const QString& title, const FileTypeFilter& filter, const QString& suggestedName)
{
    try {
        // The suggested name is cleaned before the dialog sees it, so the dialog is offered a name
        // without "/", "\", "." or the other replaced characters.
        return asItem(prompts().saveFile(
            { title, filter.text(), Additions_Module::checkFileName(suggestedName), filter.defaultSuffix() }));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QByteArray Load_Binary_File(const QString& path)
{
    return WholeFile::read(path);
}

} // namespace FileH
