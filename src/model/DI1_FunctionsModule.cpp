/*
 * Maps a sound group number to its copy buffer, so copy and paste of any group reach that group's
 * shared buffer by number.
 */
#include "model/DI1_FunctionsModule.h"

namespace DI1_FunctionsModule {

CopyBuffer* bufferOfGroup(std::int64_t group)
{
    switch (group) {
    case 1:
        return &Copy_OSC1;
    case 2:
        return &Copy_OSC2;
    case 3:
        return &Copy_VCA;
    case 4:
        return &Copy_Mix;
    case 5:
        return &Copy_DIST;
    case 6:
    // Groups 6 and 13 land on the same Copy_fx buffer.
    case 13:
        return &Copy_fx;
    case 7:
        return &Copy_LFO;
    case 8:
        return &Copy_pres;
    case 9:
        return &Copy_Poly;
    case 10:
        return &Copy_FLT_HP;
    case 11:
        return &Copy_FLT_LP;
    case 12:
        return &Copy_FLT_EV;
    case 14:
        return &Copy_GLID;
    case 15:
        return &Copy_MISC;
    case 16:
        return &Copy_Slider;
    case 18:
        return &Copy_SeqA;
    case 19:
        return &Copy_ARP;
    case 25:
        return &Copy_ARPNOTE;
    default:
        // Group 17, groups 20..24 and any other unlisted number get nullptr.
        return nullptr;
    }
}

} // namespace DI1_FunctionsModule
