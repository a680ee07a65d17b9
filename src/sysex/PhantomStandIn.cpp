#include "sysex/PhantomStandIn.h"

#include <iostream>

bool PhantomStandIn::EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask)
{
    calls_.push_back({ name, category, ask });
    std::cerr << "The phantom banks are not available: \"" << name << "\" was not added\n";
    return true;
}

PhantomStandIn& PhantomStandIn::instance()
{
    static PhantomStandIn standIn;
    return standIn;
}
