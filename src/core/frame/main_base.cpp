#include "core/frame/main_base.h"

#include "core/frame/string_constants.h"
#include "core/requests/dashboard_manager.h"

namespace core {

void MainBase::Awake() { onInit(); }

MainBase::SetGetDataResponse::SetGetDataResponse(MainBase& owner, ResponseHandlerDelegate handler)
    : ins(owner), handler_(std::move(handler)) {}

void MainBase::SetGetDataResponse::onResponse(const std::string& text) {
    MainBase* owner = ins.TryGet();
    if (owner == nullptr || !handler_) return;
    handler_(text);
    if (MainBase* still = ins.TryGet()) still->getsetDone = true;
}

std::shared_ptr<IResponse<std::string>> MainBase::Adapter() {
    return std::make_shared<SetGetDataResponse>(*this, responseData);
}

void MainBase::GetData(const std::string& api) {
    getsetDone = false;
    DashboardManager& pipeline = DashboardManager::instance();
    pipeline.GetRequest(api, pipeline.logInToken, StringConstants::TOKENKEY_ID, Adapter());
}

void MainBase::GetData(const std::string& api, ResponseHandlerDelegate pcallback) {
    getsetDone = false;
    DashboardManager& pipeline = DashboardManager::instance();
    pipeline.GetRequest(api, pipeline.logInToken, StringConstants::TOKENKEY_ID,
                        engine::BindTo(*this, std::move(pcallback)));
}

void MainBase::PostData(const std::string& api, const engine::WebForm& formData) {
    getsetDone = false;
    DashboardManager& pipeline = DashboardManager::instance();
    pipeline.SendRequestMaster(api, StringConstants::TOKENKEY_ID, pipeline.logInToken, formData, Adapter());
}

void MainBase::PostData(const std::string& api, const engine::WebForm& formData, ResponseHandlerDelegate pcallback) {
    getsetDone = false;
    DashboardManager& pipeline = DashboardManager::instance();
    pipeline.SendRequestMaster(api, StringConstants::TOKENKEY_ID, pipeline.logInToken, formData,
                               engine::BindTo(*this, std::move(pcallback)));
}

void MainBase::PostData(const std::string& api, const std::string& jsonData) {
    getsetDone = false;
    DashboardManager& pipeline = DashboardManager::instance();
    pipeline.SendRequestRaw(api, StringConstants::TOKENKEY_ID, pipeline.logInToken, jsonData, Adapter());
}

void MainBase::PostData(const std::string& api, const std::string& jsonData, ResponseHandlerDelegate pcallback) {
    getsetDone = false;
    DashboardManager& pipeline = DashboardManager::instance();
    pipeline.SendRequestRaw(api, StringConstants::TOKENKEY_ID, pipeline.logInToken, jsonData,
                            engine::BindTo(*this, std::move(pcallback)));
}

}  // namespace core
