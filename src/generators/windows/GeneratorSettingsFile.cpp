#include "generators/windows/GeneratorSettingsFile.h"

#include "generators/engine/GeneratParClass.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "sysex/FileProblemReport.h"

#include <optional>

namespace GeneratorSettingsFile {

namespace {

std::optional<GeneratorEngineLink::WriteResult> write(GenFilters_cont* panel, std::int64_t code)
{
    GeneratParClass* engine = panel ? panel->GEN_OBJ.get() : nullptr;
    if (!engine || !engine->Pref_Loaded)
        return std::nullopt;
    // The pad's record joins GF_PADSET here once the page has a pad.
    return engine->File_Save_Instance(code);
}

} // namespace

void loadOnce(GenFilters_cont& panel, std::int64_t code)
{
    GeneratParClass* engine = panel.GEN_OBJ.get();
    if (!engine || engine->Pref_Loaded)
        return;
    // Loaded or not, the run tries once.
    if (engine->File_Load_Instance(code))
        panel.LoadPref();
    engine->Pref_Loaded = true;
}

void saveOnLeaving(GenFilters_cont* panel, std::int64_t code)
{
    const std::optional<GeneratorEngineLink::WriteResult> written = write(panel, code);
    if (written && !written->ok)
        FileProblemReport::notSaved(GeneratParClass::settingsFileName(code), written->error);
}

QuitSaves::Outcome saveAtQuit(GenFilters_cont* panel, std::int64_t code)
{
    const std::optional<GeneratorEngineLink::WriteResult> written = write(panel, code);
    if (!written)
        return { {}, FileWriteResult::success() };
    return { QString::fromStdString(GeneratParClass::settingsFileName(code)),
        written->ok ? FileWriteResult::success() : FileWriteResult::failure(QString::fromStdString(written->error)) };
}

} // namespace GeneratorSettingsFile
