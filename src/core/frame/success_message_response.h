#pragma once
// The envelope of every answer of the game server. An answer without `success` counts as a failure; one
// without `message` has an empty one.

#include <string>

#include "engine/json/json_fields.h"

namespace core {

struct SuccessMessageResponse {
    bool success = false;
    std::string message;
};
VH_JSON_FIELDS(SuccessMessageResponse, success, message)

// For features that read an answer as nothing more than its envelope.
struct GenericResponse {
    bool success = false;
    std::string message;
};
VH_JSON_FIELDS(GenericResponse, success, message)

}  // namespace core
