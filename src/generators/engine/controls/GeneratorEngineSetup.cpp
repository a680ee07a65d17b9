/*
 * Points the generator engine's load, save and menu hooks at the preferences file helpers and the
 * pop-up menu, converting between byte vectors and QByteArray both ways.
 */
#include "generators/engine/controls/GeneratorEngineSetup.h"

#include "base/App_PreferenceFiles.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/GeneratorEngineHooks.h"
#include "platform/core/OwnStores.h"
#include "widgets/MenuPopUp.h"

#include <QByteArray>
#include <QString>

namespace GeneratorEngineSetup {

namespace {

// Start-up removes what a killed save of a settings file left behind.
[[maybe_unused]] const bool joinedOwnStores
    = OwnStores::join(GeneratParClass::kGeneticsFileName) && OwnStores::join(GeneratParClass::kMorpherFileName);

// Describes the settings file to the record loader: its name for messages, the shortest length
// accepted, and the two full lengths, with and without parents.
const App::RecordFileLayout& layout()
{
    static const App::RecordFileLayout settings { QStringLiteral("generator settings file"),
        static_cast<qint64>(GeneratParClass::kShortestSettingsFile),
        { static_cast<qint64>(GeneratParClass::kSettingsFileLength),
            static_cast<qint64>(GeneratParClass::kSettingsFileWithParentsLength) },
        QStringLiteral("The page starts with its default settings."),
        QStringLiteral("The settings it holds were read; the others keep their defaults.") };
    return settings;
}

} // namespace

// Plain assignment replaces any earlier hooks, which is why a second call changes nothing.
void connect()
{
    GeneratorEngineHooks::loadFile = [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        const std::optional<QByteArray> file = App::Preference_Record_Load(QString::fromStdString(name), layout());
        // When the loader returns no bytes, the engine gets an empty optional rather than an empty
        // vector.
        if (!file)
            return std::nullopt;
        return std::vector<std::uint8_t>(file->begin(), file->end());
    };
    GeneratorEngineHooks::saveFile = [](const std::string& name, const std::vector<std::uint8_t>& content) {
        const QByteArray bytes(reinterpret_cast<const char*>(content.data()), static_cast<qsizetype>(content.size()));
        const FileWriteResult result = App::Preference_File_Save_Bin(QString::fromStdString(name), bytes);
        // The helper's success flag and error text are passed back, with the text converted to
        // std::string.
        return GeneratorEngineHooks::WriteResult { result.ok, result.error.toStdString() };
    };
    GeneratorEngineHooks::showMenu
        = [](const MenuEntry& root) { return MenuPopUp::show(root, MenuPopUp::atMouseLessOffset(0)); };
}

} // namespace GeneratorEngineSetup
