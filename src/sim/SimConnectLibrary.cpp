#include "sim/SimConnectLibrary.h"

#include <cstring>
#include <system_error>

#include "platform/PathText.h"

namespace balvestra::sim {

bool SimConnectExistsHere() { return !platform::SimConnectPlaces({}).empty(); }

Result<SimConnectLibrary> LoadSimConnect(const std::filesystem::path& programFolder) {
  const std::vector<std::filesystem::path> places = platform::SimConnectPlaces(programFolder);
  if (places.empty()) {
    return Fail(
        "SimConnect is not available here: it exists only on Windows, for Microsoft Flight "
        "Simulator, Prepar3D and FSX. Send to FlightGear or X-Plane, or write the load into "
        "the aircraft's file.");
  }
  std::string looked;
  for (const std::filesystem::path& place : places) {
    const std::string shown = PathText(place);
    std::error_code error;
    if (!std::filesystem::is_regular_file(place, error)) {
      looked += "\n  " + shown + " (not there)";
      continue;
    }
    Result<std::shared_ptr<platform::DynamicLibrary>> loaded = platform::LoadDynamicLibrary(place);
    if (!loaded) {
      looked += "\n  " + loaded.message();
      continue;
    }
    SimConnectLibrary found;
    found.library = std::move(*loaded);
    found.path = place;
    const char* missing = nullptr;
    const auto bind = [&](auto& slot, const char* name) {
      void* symbol = missing ? nullptr : found.library->Symbol(name);
      if (!symbol) {
        if (!missing) missing = name;
        return;
      }
      // A function's address as the system gives it, into the table's pointer.
      static_assert(sizeof slot == sizeof symbol);
      std::memcpy(&slot, &symbol, sizeof slot);
    };
    simconnect::Api& api = found.api;
    bind(api.Open, "SimConnect_Open");
    bind(api.Close, "SimConnect_Close");
    bind(api.AddToDataDefinition, "SimConnect_AddToDataDefinition");
    bind(api.RequestDataOnSimObject, "SimConnect_RequestDataOnSimObject");
    bind(api.SetDataOnSimObject, "SimConnect_SetDataOnSimObject");
    bind(api.GetNextDispatch, "SimConnect_GetNextDispatch");
    if (missing) {
      looked += "\n  " + shown + " (no " + missing + ": not SimConnect)";
      continue;
    }
    return found;
  }
  return Fail("SimConnect was not found: no SimConnect.dll to load. Looked at:" + looked +
              "\nInstall the simulator's SDK (the Microsoft Flight Simulator SDK has "
              "SimConnect SDK\\lib\\SimConnect.dll), or copy its SimConnect.dll into "
              "Balvestra's own folder.");
}

}  // namespace balvestra::sim
