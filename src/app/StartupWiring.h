#pragma once

#include <functional>
#include <string>
#include <vector>

// The wiring of start-up: one step for each folder's setup and for each
// stage of the start-up sequence, each naming the steps it must come after.
// The order is computed from those names, so that what a step needs is
// written beside it and checked, instead of living in the order of the
// calls.
namespace StartupWiring {

struct Step {
    std::string name;
    // The steps this one must come after.
    std::vector<std::string> after;
    std::function<void()> run;
};

// The steps in an order where each comes after every step it names; steps
// free to go keep their order in the table. Raises std::logic_error naming
// the steps concerned when a name is used twice, when a step names one that
// is not in the table, or when steps wait for each other in a circle.
std::vector<const Step*> order(const std::vector<Step>& steps);

// Runs the steps in that order. An exception ends the start-up: a step that
// fails is a wiring fault, not a state to carry on from.
void run(const std::vector<Step>& steps);

} // namespace StartupWiring
