/*
 * Orders the start-up table's steps by the names in their "after" lists, then runs them. order
 * indexes the steps by name and counts, for each step, how many unplaced steps it still waits for.
 * It then places one ready step at a time, lowering the counts of the steps that follow it. When
 * no step is ready, circle names the loop that blocks them. Both run overloads walk that order and
 * hand each step to runOne, which calls it directly or under HandlerGuard with a label naming the
 * step.
 */
#include "app/StartupWiring.h"

#include "platform/HandlerGuard.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>

namespace StartupWiring {

namespace {

// Every step left waits for another step left: following those steps from
// any of them comes back to one already met, and the steps from there on
// are the circle, named in the order they wait.
std::string circle(
    const std::vector<Step>& steps, const std::map<std::string, std::size_t>& index, const std::vector<bool>& placed)
{
    // circle is only called when no step is ready, so at least one step is unplaced; the first
    // unplaced step starts the walk.
    std::size_t at = 0;
    while (placed[at])
        ++at;
    std::vector<std::size_t> path;
    std::vector<bool> met(steps.size(), false);
    while (!met[at]) {
        met[at] = true;
        path.push_back(at);
        // An unplaced step always waits for at least one unplaced step, or it would have been
        // ready. So the walk always moves on and must end on a step it has already met.
        for (const std::string& before : steps[at].after) {
            const std::size_t waitedFor = index.at(before);
            if (!placed[waitedFor]) {
                at = waitedFor;
                break;
            }
        }
    }
    std::string names;
    bool inCircle = false;
    for (std::size_t step : path) {
        // Steps met before the repeated one lead into the circle but are not part of it. For
        // example, path A, B, C with C waiting for B gives "B" after "C" after "B".
        inCircle = inCircle || step == at;
        if (inCircle)
            names += "\"" + steps[step].name + "\" after ";
    }
    return names + "\"" + steps[at].name + "\"";
}

void runOne(const Step& step)
{
    if (!step.run)
        return;
    if (!step.guarded) {
        step.run();
        return;
    }
    const std::string where = "start-up step \"" + step.name + "\"";
    HandlerGuard::run(where.c_str(), step.run);
}

} // namespace

std::vector<const Step*> order(const std::vector<Step>& steps, FreeRows free)
{
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // emplace fails when the name is already indexed.
        if (!index.emplace(steps[i].name, i).second)
            throw std::logic_error("start-up step \"" + steps[i].name + "\" is in the table twice");
    }
    // For each step, the steps that must come before it and are not placed.
    std::vector<std::size_t> waiting(steps.size(), 0);
    std::vector<std::vector<std::size_t>> followers(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (const std::string& before : steps[i].after) {
            const auto found = index.find(before);
            if (found == index.end())
                throw std::logic_error(
                    "start-up step \"" + steps[i].name + "\" comes after \"" + before + "\", which is no step");
            // A name listed twice in one step's "after" is counted twice and recorded twice as a
            // follower, so the count still reaches zero.
            ++waiting[i];
            followers[found->second].push_back(i);
        }
    }
    std::vector<const Step*> ordered;
    std::vector<bool> placed(steps.size(), false);
    while (ordered.size() < steps.size()) {
        const auto ready = [&](std::size_t i) { return !placed[i] && waiting[i] == 0; };
        // steps.size() stands for "no step is ready".
        std::size_t next = steps.size();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (ready(i)) {
                next = i;
                // TableOrder takes the first ready step; Reversed keeps scanning and takes the
                // last one.
                if (free == FreeRows::TableOrder)
                    break;
            }
        }
        if (next == steps.size())
            throw std::logic_error("start-up steps wait for each other in a circle: " + circle(steps, index, placed));
        placed[next] = true;
        // The result points into the caller's vector, so it is usable only while that vector lives
        // unchanged.
        ordered.push_back(&steps[next]);
        for (std::size_t follower : followers[next])
            --waiting[follower];
    }
    return ordered;
}

void run(const std::vector<Step>& steps, FreeRows free)
{
    for (const Step* step : order(steps, free))
        runOne(*step);
}

void run(const std::vector<Step>& steps, const std::vector<std::string>& stages)
{
    // The whole table is ordered before filtering, so a step's place does not depend on which
    // stages are chosen.
    for (const Step* step : order(steps)) {
        if (std::find(stages.begin(), stages.end(), step->stage) != stages.end())
            runOne(*step);
    }
}

} // namespace StartupWiring
