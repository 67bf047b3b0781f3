/*
 * Holds the differences in body, progress circle, error texts and server messages as compile-time
 * data, so a variation is a changed value and not another branch of code. The enums name the
 * choices, RequestFlavour gives them defaults, and the constants fill it by position. Field order
 * is therefore part of each row, and fields left off the end of a row take their defaults.
 */
#pragma once
// How each entry point of the pipeline differs from the others: one row each, read by the one request task.

#include <cstdint>
#include <string_view>

namespace core {

// The same three shapes as PendingRequest::Kind, with None standing where that enum has Get.
enum class RequestBody : std::uint8_t { None, Form, Json };
enum class ServerMessage : std::uint8_t { Never, Always, OnSuccess };
// Of the rows below, only kFormOld takes Extended.
enum class FailureLadder : std::uint8_t { Basic, Extended };
enum class ProgressCircle : std::uint8_t { Ordinary, LoginAware, HiddenAfterLadder };

// Add a new field at the end and with a default, so the existing rows keep their meaning. One put
// in the middle shifts the values after it, and neighbours of the same type, such as the two
// closing flags, can trade places without a compile error.
struct RequestFlavour {
    std::string_view name;  // for the log
    RequestBody body = RequestBody::None;
    ProgressCircle progress = ProgressCircle::Ordinary;
    std::string_view networkError;  // the popup's text; the request's path follows when `pathAfterNetwork`
    bool pathAfterNetwork = true;
    std::string_view httpError;  // the same for an error status
    std::string_view transportButton = "Reload";
    ServerMessage message = ServerMessage::Never;
    FailureLadder ladder = FailureLadder::Basic;
    bool tutorialHook = false;
    bool logFailures = false;  // unsuccessful messages go to the error log
};

namespace flavours {

// The only row with `pathAfterNetwork` false, so its network text stands alone. It stops after
// `httpError`, which leaves the button "Reload", the message Never, the ladder Basic and both
// flags false.
inline constexpr RequestFlavour kTextGet{"GetAPIRequestFiringVessaAction",
                                         RequestBody::None,
                                         ProgressCircle::Ordinary,
                                         "Network Error. \nPlease Reload the Game..",
                                         false,
                                         "HTTP Error. \nPlease Reload the Game.."};
inline constexpr RequestFlavour kGet{"GetRequest", RequestBody::None, ProgressCircle::Ordinary, "Network error!",
                                     true,         "isHttpError! "};
// "Reload" and Basic equal the defaults but have to be written out, since later positions are set
// too. The closing pair is `tutorialHook` and then `logFailures`.
inline constexpr RequestFlavour kForm{"SendRequestMaster",
                                      RequestBody::Form,
                                      ProgressCircle::Ordinary,
                                      "Is network error!",
                                      true,
                                      "Is http error!",
                                      "Reload",
                                      ServerMessage::Always,
                                      FailureLadder::Basic,
                                      true,
                                      true};
// Differs from kForm in its name, in the LoginAware circle, in the Extended ladder and in the
// error texts, which end in a space here.
inline constexpr RequestFlavour kFormOld{"ProcessRequestMasterOld",
                                         RequestBody::Form,
                                         ProgressCircle::LoginAware,
                                         "Is network error ",
                                         true,
                                         "Is http error ",
                                         "Reload",
                                         ServerMessage::Always,
                                         FailureLadder::Extended,
                                         true,
                                         true};
// The closing flags differ from each other in this row: `tutorialHook` is false and `logFailures`
// is true.
inline constexpr RequestFlavour kJson{"SendRequestRaw",
                                      RequestBody::Json,
                                      ProgressCircle::Ordinary,
                                      "isNetworkError",
                                      true,
                                      "isNetworkError",
                                      "Reload",
                                      ServerMessage::OnSuccess,
                                      FailureLadder::Basic,
                                      false,
                                      true};
// The only row whose button is not "Reload". It ends there, so unlike kJson it has the message
// Never and `logFailures` false.
inline constexpr RequestFlavour kJsonOld{"SendRequestRawOld",
                                         RequestBody::Json,
                                         ProgressCircle::HiddenAfterLadder,
                                         "ISHTTPError: ",
                                         true,
                                         "ISHTTPError: ",
                                         "Ok"};

}  // namespace flavours
}  // namespace core
