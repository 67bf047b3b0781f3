#pragma once
// The shapes of the callbacks that every manager shares.
//
// Answers travel as text. Observer notices and hooks carry an object whose type depends on who sends it, so
// they take std::any; the receiver knows what its sender gives.

#include <any>
#include <functional>
#include <string>

namespace core {

// Takes one object: an observer's notice or a hook's argument.
using OnDoWork = std::function<void(const std::any& data)>;
// Takes the whole text of an answer.
using ResponseHandlerDelegate = std::function<void(const std::string& text)>;

// Something that is told an answer; the pipeline tells its answers to an IResponse<std::string>.
template <class T>
class IResponse {
public:
    virtual ~IResponse() = default;
    virtual void onResponse(const T& value) = 0;
};

}  // namespace core
