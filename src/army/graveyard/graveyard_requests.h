#pragma once
// The graveyard's fetch, at start-up, when the Graveyard's screen opens and after every execution. The
// start-up queue polls `getsetDone`.

#include <string>

#include "army/graveyard/graveyard_records.h"

namespace army {

class GraveyardRequests {
public:
    static inline bool getsetDone = false;
    static inline GraveyardInfo::RootObject graveYardData;  // the last answer

    static void GetGraveyard(const std::string& userid);
    static void OnGraveyard(const std::string& json);
};

}  // namespace army
