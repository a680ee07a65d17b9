#include "app/RealStartupSteps.h"

#include "app/MainSettingsFile.h"
#include "base/FileH.h"
#include "base/Preferences_Module.h"
#include "base/widgets/Additions_Module.h"
#include "library/ProgramLibrarySetup.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/DefaultProgram.h"
#include "model/ParameterTable.h"
#include "model/UndoClass.h"
#include "phantom/PhantomClass.h"
#include "platform/Folder_Module.h"
#include "platform/HandlerGuard.h"
#include "platform/WholeFile.h"
#include "platform/midi/RtMidiPlatform.h"
#include "platform/widgets/Artwork.h"
#include "sysex/RUD_FileL_Module.h"
#include "widgets/Back_Module.h"

#include <QFileInfo>
#include <QPainter>
#include <QThreadPool>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kResourceFolderName = "resources/";

// The initial program's bytes; none when the resource is missing or cannot
// be read, so the built-in image serves.
std::optional<std::vector<std::uint8_t>> readResource(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const std::optional<QByteArray> content = WholeFile::tryRead(path);
    if (!content)
        return std::nullopt;
    return std::vector<std::uint8_t>(content->begin(), content->end());
}

// `drawn` is the strip drawn ahead, or null to take it from the artwork now.
void makeKnobFilm(const QImage& drawn)
{
    // The strip is drawn by the parameter controls' artwork; until that is
    // registered there is nothing to build and the knobs have no frames.
    if (drawn.isNull() && !Artwork::isRegistered(QLatin1String(RealStartupSteps::kKnobFilmName)))
        return;
    const QImage strip = drawn.isNull() ? Artwork::picture(QLatin1String(RealStartupSteps::kKnobFilmName)) : drawn;
    // Premultiplied already, the strip is what drawing it onto a clear film
    // would give; it is shared rather than copied.
    if (strip.format() == QImage::Format_ARGB32_Premultiplied) {
        Additions_Module::KnobFilmImage = strip;
        return;
    }
    QImage film(strip.size(), QImage::Format_ARGB32_Premultiplied);
    film.fill(Qt::transparent);
    QPainter painter(&film);
    painter.drawImage(0, 0, strip);
    painter.end();
    Additions_Module::KnobFilmImage = film;
}

// Starts `draw` on a thread of Qt's global pool; invalid when no thread is
// free. The raster engine hands the pieces of each fill to that pool unless
// it paints on one of the pool's threads itself, and for pictures of many
// small shapes handing them out costs far more than painting them.
std::shared_future<QImage> drawOnPoolThread(std::function<QImage()> draw)
{
    auto promise = std::make_shared<std::promise<QImage>>();
    std::shared_future<QImage> drawing = promise->get_future().share();
    const bool started = QThreadPool::globalInstance()->tryStart([promise, draw = std::move(draw)] {
        try {
            promise->set_value(draw());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return started ? drawing : std::shared_future<QImage>();
}

} // namespace

RealStartupSteps::RealStartupSteps()
    : RealStartupSteps(Folder_Module::app_App_Path() + QLatin1String(kResourceFolderName))
{
}

RealStartupSteps::RealStartupSteps(QString resourceFolder)
    : resourceFolder_(std::move(resourceFolder))
{
}

void RealStartupSteps::buildBackgrounds()
{
    deferredArtwork_.push_back({ "background pictures", [] { Back_Module::SetEditBack(); } });
}

void RealStartupSteps::createLibrary()
{
    ProgramLibrarySetup::readLibrary();
}

void RealStartupSteps::loadBankCopies()
{
    RUD_FileL_Module::Load_Bank_Copies();
}

void RealStartupSteps::createUndoStacks()
{
    DI1_Module::UNDO_PAR = UndoClass();
    DI1_Module::UNDO_DATA = UndoClass();
    DI1_Module::UNDO_SEQ = UndoClass();
}

void RealStartupSteps::loadParameters()
{
    Vozavor_DI1_Module::Load_DOZ_Parameters();
}

void RealStartupSteps::readMainSettings()
{
    Declaration_Module::ReadWriteIni("R");
}

void RealStartupSteps::readPreferences()
{
    Preferences_Module::ReadWrite_PREF(true);
}

void RealStartupSteps::buildKnobFilmStrip()
{
    // The strip's painter uses nothing shared, so it is drawn on another
    // thread while the next steps run, from the artwork as registered now;
    // with no thread to spare, when the main window is about to be made.
    std::shared_future<QImage> drawing;
    if (std::function<QImage()> draw = Artwork::drawer(QLatin1String(kKnobFilmName)))
        drawing = drawOnPoolThread(std::move(draw));
    deferredArtwork_.push_back(
        { "knob film strip", [drawing] { makeKnobFilm(drawing.valid() ? drawing.get() : QImage()); } });
}

void RealStartupSteps::makeDeferredArtwork()
{
    std::vector<DeferredArtwork> pending;
    pending.swap(deferredArtwork_);
    for (const DeferredArtwork& artwork : pending) {
        const std::string where = std::string("start-up step \"") + artwork.step + "\"";
        HandlerGuard::run(where.c_str(), artwork.make);
    }
}

void RealStartupSteps::createEditBuffer()
{
    DefaultProgram::install(readResource(resourceFolder_ + QLatin1String(DefaultProgram::kResourceName)));
    Declaration_Module::EVL_EDIT = TZ_program();
    Declaration_Module::EVL_EDIT.INITIALIZE();
}

void RealStartupSteps::createPhantomBanks()
{
    FileH::PhC = std::make_shared<PhantomClass>();
}

void RealStartupSteps::startMidi()
{
    // Start-up always chooses the port back end; the device back end is
    // there for the platforms whose MIDI is device-numbered.
    if (Declarations::MACX) {
        // A JACK server answers a new client slowly: the clients the start
        // opens are asked for together, each on a thread of its own, rather
        // than one after the other.
        RtMidiPlatform::EarlyChoice together(MIDI_OSX_Module::kClientName);
        MIDI_OSX_Module::Initialize_MIDI_OSX();
    } else
        MIDI_PC_Module::Initialize_MIDI_PC();
}
