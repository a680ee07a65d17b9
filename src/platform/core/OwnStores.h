#pragma once

#include <string>
#include <string_view>
#include <vector>

// The files the editor writes into its folder with atomic saves. Each store
// joins where its own code lives, so the start-up clean-up of what a killed
// save left behind covers every store, the next one added included.
namespace OwnStores {

// Adds the file name (once). Returns true, so that a store can join from a
// constant at namespace scope before the program starts.
bool join(std::string_view name);

// Every name that joined, in the order they joined.
const std::vector<std::string>& names();

} // namespace OwnStores
