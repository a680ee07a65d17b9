/*
 * Gives each file hook its default action: one error-report line naming what was not done, and a
 * result that says nothing happened, which is false for a save and an empty string for a load.
 */
#include "sysex/FileHooks.h"

#include "platform/core/ErrorReport.h"

namespace FileHooks {

namespace {

constexpr const char* kNoLibraryFileDialog = "the library file dialog is not available";

} // namespace

void noLibraryImport(std::string_view content)
{
    ErrorReport::failed(std::to_string(content.size()) + " bytes of SysEx were not added to the library",
        "the library import is not available");
}

bool noLibraryFileSave(const ContentWriter& /*content*/, const std::string& title, const std::string& /*suggestedName*/)
{
    ErrorReport::failed("\"" + title + "\" saved nothing", kNoLibraryFileDialog);
    return false;
}

std::string noLibraryFileLoad(const std::string& title)
{
    ErrorReport::failed("\"" + title + "\" loaded nothing", kNoLibraryFileDialog);
    return {};
}

} // namespace FileHooks
