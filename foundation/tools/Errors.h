#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tarnvale {

// The errors the collection helpers raise on misuse. Game logic never throws;
// these mark a caller's programming error where it happens, since carrying
// on with a made-up value would hide the bug until much later.

// An absent value was used (an absent element compared, an absent part written).
class NullReferenceError : public std::logic_error {
public:
    NullReferenceError() : std::logic_error("Object reference not set to an instance of an object.") {}
};

// A bad argument; the message says which rule it broke ("fromIndex >= count").
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// An absent argument that must be present (a converter, a callback).
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(std::string paramName)
        : ArgumentError("Value cannot be null. Parameter name: " + paramName, paramName) {}
};

// An index or count outside its range; ParamName() names the argument.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeError(std::string paramName)
        : std::out_of_range("Specified argument was out of the range of valid values. Parameter name: " + paramName),
          paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

class InvalidOperationError : public std::logic_error {
public:
    explicit InvalidOperationError(const std::string& message) : std::logic_error(message) {}
};

class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

}  // namespace tarnvale
