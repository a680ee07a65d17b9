#include "platform/core/OwnStores.h"

#include <algorithm>

namespace OwnStores {

namespace {

// Built on first use: stores join while the program's constants are made,
// in an order no one controls.
std::vector<std::string>& list()
{
    static std::vector<std::string> stores;
    return stores;
}

} // namespace

bool join(std::string_view name)
{
    std::vector<std::string>& stores = list();
    if (std::find(stores.begin(), stores.end(), name) == stores.end())
        stores.emplace_back(name);
    return true;
}

const std::vector<std::string>& names()
{
    return list();
}

} // namespace OwnStores
