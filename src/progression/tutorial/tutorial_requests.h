#pragma once
// The tutorial's side of the signed-in state: starting it at the step the server saved when the login answer
// says it was never finished, and telling the server when it ends.

namespace progression {

class TutorialRequests {
public:
    // Starts the tutorial, at the saved step, unless the login answer says it was shown.
    static void GetTutorialDataFromServerInStart();
    // The tutorial's end: the server learns it was shown, and the player sees "Tutorial Complete".
    static void Get_toUpdateTutorialShownBool();
};

}  // namespace progression
