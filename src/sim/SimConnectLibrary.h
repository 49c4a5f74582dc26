#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/Result.h"
#include "platform/DynamicLibrary.h"
#include "sim/SimConnectAbi.h"

namespace balvestra::sim {

// SimConnect.dll loaded, its functions in a table.
struct SimConnectLibrary {
  std::shared_ptr<platform::DynamicLibrary> library;  // keeps the functions loaded
  simconnect::Api api{};
  std::filesystem::path path;
};

// True where SimConnect can exist at all (Windows).
bool SimConnectExistsHere();

// The first SimConnect.dll of `platform::SimConnectPlaces` that loads and
// exports every function used. Otherwise the Error says where Balvestra
// looked, or that SimConnect does not exist on this system.
Result<SimConnectLibrary> LoadSimConnect(const std::filesystem::path& programFolder);

}  // namespace balvestra::sim
