/*
 * Reads and changes one static map of secrets, where a missing key is an ordinary case.
 */
#include "platform/services/CredentialStore.h"

namespace tarnvale::platform {

void CredentialStore::Set(std::string_view key, std::string_view secret) {
    secrets_->insert_or_assign(std::string(key), std::string(secret));
}

std::optional<std::string> CredentialStore::Get(std::string_view key) {
    // The map's std::less<> lets find compare a string_view without building a string.
    const auto found = secrets_->find(key);
    if (found == secrets_->end()) return std::nullopt;
    return found->second;
}

void CredentialStore::Delete(std::string_view key) {
    const auto found = secrets_->find(key);
    if (found != secrets_->end()) secrets_->erase(found);
}

}  // namespace tarnvale::platform
