#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The wiring of start-up: one step for each folder's setup and for each
// stage of the start-up sequence, each naming the steps it must come after.
// The order is computed from those names, so that what a step needs is
// written beside it and checked, instead of living in the order of the
// calls.
namespace StartupWiring {

struct Step {
    Step(std::string name, std::vector<std::string> after, std::function<void()> run, bool guarded = false,
        std::string stage = {})
        : name(std::move(name))
        , after(std::move(after))
        , run(std::move(run))
        , guarded(guarded)
        , stage(std::move(stage))
    {
    }

    std::string name;
    // The steps this one must come after.
    std::vector<std::string> after;
    std::function<void()> run;
    // Run under a guard: a failure writes one line naming the step to
    // standard error and the later steps still run. The steps that load
    // data are; a folder's wiring is not, as its failure is a fault of the
    // build.
    bool guarded;
    // The stage of the start-up sequence the step belongs to, for running
    // that stage on its own; empty for a folder's wiring.
    std::string stage;
};

// Where the steps free to go are put: in their table order, or reversed, so
// that a test can show that nothing relies on an order no step declares.
enum class FreeRows { TableOrder, Reversed };

// The steps in an order where each comes after every step it names; steps
// free to go keep their order in the table, or the reverse of it. Raises std::logic_error naming
// the steps concerned when a name is used twice, when a step names one that
// is not in the table, or when steps wait for each other in a circle.
std::vector<const Step*> order(const std::vector<Step>& steps, FreeRows free = FreeRows::TableOrder);

// Runs the steps in that order. An exception from a step that is not
// guarded ends the start-up: such a step that fails is a wiring fault, not a
// state to carry on from.
void run(const std::vector<Step>& steps, FreeRows free = FreeRows::TableOrder);

// Runs only the steps of the named stages, in the order of the whole table.
void run(const std::vector<Step>& steps, const std::vector<std::string>& stages);

} // namespace StartupWiring
