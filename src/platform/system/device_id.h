#pragma once
// The device id sent with a sign-in: random, made on the first start and kept in the data folder's
// "device_id" file, so it stays the same across runs and differs between data folders.

#include <filesystem>
#include <string>

namespace platform {

// 32 lowercase hex digits. A missing or damaged file gets a new id; if that can't be saved, the id still serves
// this run (and the failure goes to stderr).
std::string LoadOrCreateDeviceId(const std::filesystem::path& dataFolder);

}  // namespace platform
