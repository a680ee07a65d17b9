/*
 * Chooses a MIDI system by probing. An override from the environment, lower-cased, picks one
 * system and yields None if that one fails its probe. Otherwise the ALSA sequencer is tried first
 * and a running JACK server second. Each probe opens and closes a real handle with the library's
 * error output silenced meanwhile.
 */
#include "platform/midi/RtMidiApiChoice.h"

#include "platform/core/ErrorReport.h"

#include <alsa/asoundlib.h>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <jack/jack.h>
#include <mutex>
#include <string>

namespace RtMidiApiChoice {

namespace {

// A probe that fails is an answer, not an error worth a line on the terminal.
void quietAlsa(const char*, int, const char*, int, const char*, ...) { }
void quietJack(const char*) { }
void jackToStandardError(const char* text)
{
    ErrorReport::failed("JACK", text);
}

std::string overrideChoice()
{
    const char* value = std::getenv(kOverrideVariable);
    std::string text = value ? value : "";
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

bool alsaSequencerAvailable()
{
    // The silent handler is installed only around this open and cleared afterwards.
    snd_lib_error_set_handler(&quietAlsa);
    snd_seq_t* sequencer = nullptr;
    const int result = snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, 0);
    if (result >= 0 && sequencer)
        snd_seq_close(sequencer);
    snd_lib_error_set_handler(nullptr);
    return result >= 0;
}

void quietlyOpeningJack(const std::function<void()>& open)
{
    // The error function is one for the whole program: it stays quiet until
    // the last of several threads opening at once is done.
    static std::mutex mutex;
    static int opening = 0;
    {
        std::lock_guard lock(mutex);
        // Only the first of overlapping openers installs the silent functions. Only the last one,
        // in Done's destructor, installs the reporting function, so silence lasts while any open
        // is in progress. The destructor also runs if open throws.
        if (opening++ == 0) {
            jack_set_error_function(&quietJack);
            jack_set_info_function(&quietJack);
        }
    }
    struct Done {
        ~Done()
        {
            std::lock_guard lock(mutex);
            if (--opening == 0)
                jack_set_error_function(&jackToStandardError);
        }
    } done;
    open();
}

bool jackServerRunning()
{
    jack_client_t* probe = nullptr;
    quietlyOpeningJack([&] {
        jack_status_t status {};
        // JackNoStartServer makes the probe fail instead of launching a server when none runs.
        probe = jack_client_open("as1-probe", JackNoStartServer, &status);
        if (probe)
            jack_client_close(probe);
    });
    return probe != nullptr;
}

Api choose()
{
    return choose(&jackServerRunning);
}

Api choose(const std::function<bool()>& jackProbe)
{
    const std::string forced = overrideChoice();
    if (forced == "jack")
        return jackProbe() ? Api::Jack : Api::None;
    if (forced == "alsa")
        return alsaSequencerAvailable() ? Api::Alsa : Api::None;
    if (alsaSequencerAvailable())
        return Api::Alsa;
    if (jackProbe())
        return Api::Jack;
    return Api::None;
}

} // namespace RtMidiApiChoice
