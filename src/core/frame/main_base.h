#pragma once
// The base of every manager that talks to the game server. It sends through the request pipeline with the
// login token, keeps one answer-handler slot (`responseData`) and a done flag (`getsetDone`) that the start-up
// sequence polls.
//
//   responseData = engine::Bind(*this, &ResourceManager::OnResources);
//   GetData(APIConst::GETRESOURCES_URL());
//
// An answer goes to the handler that stood in `responseData` when its request left, so a second request may
// set another handler without stealing the first one's answer. Only the forms without a callback set
// `getsetDone` after their handler has run; the callback forms leave it false, and a refused request never sets
// it. Sending does not empty the slot: a request whose answer must reach no handler empties it first.

#include <memory>
#include <string>

#include "core/frame/callbacks.h"
#include "engine/net/url_encode.h"
#include "engine/scene/component.h"

namespace core {

class MainBase : public engine::Component {
public:
    using engine::Component::Component;

    bool getsetDone = false;
    ResponseHandlerDelegate responseData;

    // Called once, when the object wakes.
    virtual void onInit() {}

    virtual void GetData(const std::string& api);
    virtual void GetData(const std::string& api, ResponseHandlerDelegate pcallback);
    void PostData(const std::string& api, const engine::WebForm& formData);
    void PostData(const std::string& api, const engine::WebForm& formData, ResponseHandlerDelegate pcallback);
    void PostData(const std::string& api, const std::string& jsonData);
    void PostData(const std::string& api, const std::string& jsonData, ResponseHandlerDelegate pcallback);

    void Awake() override;

    // Hands an answer to the handler taken when the request left, then marks the manager done; nothing when the
    // manager is gone or there was no handler.
    class SetGetDataResponse final : public IResponse<std::string> {
    public:
        SetGetDataResponse(MainBase& owner, ResponseHandlerDelegate handler);
        void onResponse(const std::string& text) override;
        engine::Handle<MainBase> ins;

    private:
        ResponseHandlerDelegate handler_;
    };

private:
    std::shared_ptr<IResponse<std::string>> Adapter();
};

}  // namespace core
