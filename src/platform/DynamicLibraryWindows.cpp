#include <windows.h>

#include <string>

#include "platform/DynamicLibrary.h"
#include "platform/PathText.h"

namespace balvestra::platform {
namespace {

class WindowsLibrary final : public DynamicLibrary {
 public:
  explicit WindowsLibrary(HMODULE module) : module_(module) {}
  ~WindowsLibrary() override { FreeLibrary(module_); }
  WindowsLibrary(const WindowsLibrary&) = delete;
  WindowsLibrary& operator=(const WindowsLibrary&) = delete;

  void* Symbol(const char* name) const override {
    return reinterpret_cast<void*>(GetProcAddress(module_, name));
  }

 private:
  HMODULE module_;
};

std::wstring Environment(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
  if (length == 0 || length >= size) return {};
  value.resize(length);
  return value;
}

// A string value of the registry, from the 64-bit and the 32-bit view.
std::wstring RegistryText(HKEY root, const wchar_t* key, const wchar_t* value) {
  for (const DWORD view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
    DWORD bytes = 0;
    if (RegGetValueW(root, key, value, RRF_RT_REG_SZ | view, nullptr, nullptr, &bytes) !=
            ERROR_SUCCESS ||
        bytes < sizeof(wchar_t)) {
      continue;
    }
    std::wstring text(bytes / sizeof(wchar_t), L'\0');
    if (RegGetValueW(root, key, value, RRF_RT_REG_SZ | view, nullptr, text.data(), &bytes) !=
        ERROR_SUCCESS) {
      continue;
    }
    text.resize(wcsnlen(text.c_str(), text.size()));
    if (!text.empty()) return text;
  }
  return {};
}

void AddUnder(std::vector<std::filesystem::path>& places, const std::wstring& folder,
              const wchar_t* rest) {
  if (folder.empty()) return;
  const std::filesystem::path place = std::filesystem::path(folder) / rest;
  if (!place.is_absolute()) return;
  for (const std::filesystem::path& known : places) {
    if (known == place) return;
  }
  places.push_back(place);
}

}  // namespace

Result<std::shared_ptr<DynamicLibrary>> LoadDynamicLibrary(const std::filesystem::path& path) {
  if (!path.is_absolute()) return Fail(PathText(path) + ": not an absolute path");
  // The path as given, and its dependencies only from its folder and System32:
  // a planted DLL in the current folder or along PATH is never loaded.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr,
                                  LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!module) {
    return Fail(PathText(path) + ": cannot be loaded (error " + std::to_string(GetLastError()) +
                ")");
  }
  return std::shared_ptr<DynamicLibrary>(std::make_shared<WindowsLibrary>(module));
}

std::vector<std::filesystem::path> SimConnectPlaces(const std::filesystem::path& programFolder) {
  std::vector<std::filesystem::path> places;
  const wchar_t* const library = L"SimConnect.dll";
  AddUnder(places, programFolder.wstring(), library);
  // The Microsoft Flight Simulator SDKs set MSFS_SDK (MSFS2024_SDK) to their folder.
  const wchar_t* const sdkLibrary = L"SimConnect SDK\\lib\\SimConnect.dll";
  AddUnder(places, Environment(L"MSFS2024_SDK"), sdkLibrary);
  AddUnder(places, Environment(L"MSFS_SDK"), sdkLibrary);
  AddUnder(places, L"C:\\MSFS 2024 SDK", sdkLibrary);
  AddUnder(places, L"C:\\MSFS SDK", sdkLibrary);
  // Prepar3D's SDKs keep their folder in the registry.
  for (const wchar_t* key : {L"SOFTWARE\\Lockheed Martin\\Prepar3D v6 SDK",
                             L"SOFTWARE\\Lockheed Martin\\Prepar3D v5 SDK",
                             L"SOFTWARE\\Lockheed Martin\\Prepar3D v4 SDK"}) {
    AddUnder(places, RegistryText(HKEY_LOCAL_MACHINE, key, L"SetupPath"),
             L"lib\\SimConnect\\SimConnect.dll");
  }
  // FSX (boxed and Steam Edition): its SDK's SimConnect.
  for (const auto& [root, key] :
       {std::pair{HKEY_LOCAL_MACHINE,
                  L"SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0"},
        std::pair{
            HKEY_CURRENT_USER,
            L"SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator - Steam Edition\\10.0"}}) {
    const std::wstring folder = RegistryText(root, key, L"SetupPath");
    AddUnder(places, folder, L"SDK\\Core Utilities Kit\\SimConnect SDK\\lib\\SimConnect.dll");
    AddUnder(places, folder, library);
  }
  return places;
}

}  // namespace balvestra::platform
