#include "midi/MidiActivityLamps.h"

namespace {

class DarkLamps : public MidiActivityLamps {
public:
    void Trigger_IN() override { }
    void Trigger_OUT() override { }
    void Trigger_KBD() override { }
};

MidiActivityLamps* installed = nullptr;

} // namespace

MidiActivityLamps& MidiActivityLamps::current()
{
    static DarkLamps dark;
    return installed ? *installed : dark;
}

MidiActivityLamps* MidiActivityLamps::install(MidiActivityLamps* lamps)
{
    MidiActivityLamps* previous = installed;
    installed = lamps;
    return previous;
}

void MidiActivityLamps::uninstall(const MidiActivityLamps* lamps)
{
    if (installed == lamps)
        installed = nullptr;
}
