/*
 * Keeps a generator page's settings file through the engine held by the page's exclusion panel.
 * loadOnce reads the file at most once per engine, guarded by Pref_Loaded. write serves both saves
 * and does nothing until that flag is set; it then copies the pad's record into GF_PADSET before
 * File_Save_Instance. saveOnLeaving reports a failure at once, unless the preference files hold
 * the name back, while saveAtQuit hands the name and result to the quit sequence.
 */
#include "generators/windows/GeneratorSettingsFile.h"

#include "base/App_PreferenceFiles.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "performance/PadControl.h"
#include "sysex/FileProblemReport.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace GeneratorSettingsFile {

namespace {

// Null when the page has no panel or the panel has no engine.
GeneratParClass* engineOf(const PageParts& page)
{
    return page.panel ? page.panel->GEN_OBJ.get() : nullptr;
}

// nullopt means no write was tried.
std::optional<GeneratorEngineHooks::WriteResult> write(const PageParts& page, std::int64_t code)
{
    GeneratParClass* engine = engineOf(page);
    if (!engine || !engine->Pref_Loaded)
        return std::nullopt;
    if (page.pad) {
        const std::vector<std::uint8_t> record = page.pad->SavePad();
        // Zeroing first means a shorter record leaves the rest of GF_PADSET at 0; a longer one is
        // cut to its size.
        engine->GF_PADSET.fill(0);
        std::copy_n(record.begin(), std::min(record.size(), engine->GF_PADSET.size()), engine->GF_PADSET.begin());
    }
    return engine->File_Save_Instance(code);
}

} // namespace

void loadOnce(PageParts page, std::int64_t code)
{
    GeneratParClass* engine = engineOf(page);
    if (!engine || engine->Pref_Loaded)
        return;
    // Loaded or not, the run tries once.
    if (engine->File_Load_Instance(code)) {
        page.panel->LoadPref();
        if (page.pad)
            page.pad->LoadPad(std::vector<std::uint8_t>(engine->GF_PADSET.begin(), engine->GF_PADSET.end()));
    }
    engine->Pref_Loaded = true;
}

void saveOnLeaving(PageParts page, std::int64_t code)
{
    const std::optional<GeneratorEngineHooks::WriteResult> written = write(page, code);
    // A file left as it is because it could not be read is named once, in
    // the quit report, not at every change of page.
    const std::string name = GeneratParClass::settingsFileName(code);
    if (written && !written->ok && !App::Preference_File_HeldBack(QString::fromStdString(name)))
        FileProblemReport::notSaved(name, written->error);
}

// When nothing was written the result is success with an empty file name.
QuitSavesLink::Outcome saveAtQuit(PageParts page, std::int64_t code)
{
    const std::optional<GeneratorEngineHooks::WriteResult> written = write(page, code);
    if (!written)
        return { {}, FileWriteResult::success() };
    return { QString::fromStdString(GeneratParClass::settingsFileName(code)),
        written->ok ? FileWriteResult::success() : FileWriteResult::failure(QString::fromStdString(written->error)) };
}

} // namespace GeneratorSettingsFile
