// The small facets: tools, core, store and cross-promotion.
#include "sdk/PublisherSdk.h"
#include "sdk/SdkBackend.h"

namespace PublisherSdk {
namespace {

SdkBackend& Backend() {
    return SdkBackend::Instance();
}

// Shared by the facets below; a call that returns nothing leaves `result` at its default, which is
// journaled as null.
void Journal(const char* facet, const char* call, engine::Value::Array args = {},
             engine::Value result = {}) {
    Backend().journal().Record(facet, call, std::move(args), std::move(result));
}

}  // namespace

void SdkTools::enableKeys() {
    Journal("SdkTools", "enableKeys");
    Backend().EnableKeys();
}

void SdkTools::exitApplication() {
    // Journaled before the backend acts, as in the other calls here, so the entry comes ahead of
    // anything the backend records in response.
    Journal("SdkTools", "exitApplication");
    Backend().QuitGame();
}

void SdkTools::showToast(const std::string& text) {
    Journal("SdkTools", "showToast", {text});
    Backend().ShowToast(text);
}

std::optional<std::string> SdkCore::getChannel() {
    const std::optional<std::string>& channel = Backend().config().channel;
    // An unset channel is journaled as null, and the caller gets an empty optional, which keeps it
    // distinct from a channel set to empty text.
    Journal("SdkCore", "getChannel", {}, channel ? engine::Value(*channel) : engine::Value());
    return channel;
}

void SdkCore::openPrivacyPolicy() {
    Journal("SdkCore", "openPrivacyPolicy");
    Backend().OpenPage(WebPage::PrivacyPolicy);
}

void SdkCore::openUserAgreementWeb() {
    Journal("SdkCore", "openUserAgreementWeb");
    Backend().OpenPage(WebPage::UserAgreement);
}

bool SdkPay::isExitSupported() {
    // Read once, so the journaled result and the returned one cannot differ.
    const bool supported = Backend().config().exitDialog;
    Journal("SdkPay", "isExitSupported", {}, supported);
    return supported;
}

// Returns no answer: the player's choice reaches the backend later, through AnswerExitDialog.
void SdkPay::openExitGame() {
    Journal("SdkPay", "openExitGame");
    Backend().OpenExitDialog();
}

void SdkPay::openMoreGames() {
    Journal("SdkPay", "openMoreGames");
    Backend().OpenPage(WebPage::MoreGames);
}

bool SdkPromo::hasIconPushItem() {
    const bool present = Backend().config().iconPushItem;
    Journal("SdkPromo", "hasIconPushItem", {}, present);
    return present;
}

}  // namespace PublisherSdk
