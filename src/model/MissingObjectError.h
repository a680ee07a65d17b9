#pragma once

#include <stdexcept>
#include <string>

// Raised when an operation needs an object that is not there, such as the
// image of a program that has not been given one. It unwinds to the handler
// guard of the event being handled, which ends only that handler.
class MissingObjectError : public std::runtime_error {
public:
    explicit MissingObjectError(const std::string& what)
        : std::runtime_error(what)
    {
    }
};
