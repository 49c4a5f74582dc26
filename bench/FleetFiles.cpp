#include "FleetFiles.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace balvestra::bench {
namespace {

struct TypeSeats {
  std::string_view type;
  int first;
  int business;
  int coach;
};

constexpr std::array<TypeSeats, 8> kTypes = {{
    {"Airbus A320-214", 0, 12, 138},
    {"Airbus A321neo", 0, 16, 169},
    {"Airbus A330-343", 0, 36, 241},
    {"Airbus A380-841", 14, 76, 399},
    {"Boeing 737-8AS", 0, 16, 144},
    {"Boeing 747-412", 12, 60, 306},
    {"Boeing 777-31H(ER)", 8, 42, 304},
    {"Embraer E190AR", 0, 8, 92},
}};

constexpr std::string_view kRootPrefix = "--fleets=";

std::filesystem::path FleetFolder(const std::filesystem::path& root, int aircraft) {
  return root / std::to_string(aircraft);
}

}  // namespace

std::string FleetAircraftName(int section) {
  // The number leads and is zero-filled: "00012 ..." never begins "00001 ...".
  std::string number = std::to_string(section);
  if (number.size() < 5) number.insert(0, 5 - number.size(), '0');
  const TypeSeats& type = kTypes[static_cast<std::size_t>(section) % kTypes.size()];
  return number + " " + std::string(type.type) + " fleet";
}

std::string FleetIniText(int aircraft) {
  std::string text;
  text.reserve(static_cast<std::size_t>(aircraft) * 80 + 200);
  text += "; Fleet list of a large operator, one section per aircraft type.\r\n\r\n";
  text += "[Misc]\r\nNumOfAircraft=" + std::to_string(aircraft) + "\r\n";
  for (int section = 1; section <= aircraft; ++section) {
    const TypeSeats& type = kTypes[static_cast<std::size_t>(section) % kTypes.size()];
    const int extra = section % 7;
    text += "\r\n[" + std::to_string(section) + "]\r\n";
    text += "Name=" + FleetAircraftName(section) + "\r\n";
    text += "First=" + std::to_string(type.first) + "\r\n";
    text += "Business=" + std::to_string(type.business + extra) + "\r\n";
    text += "Coach=" + std::to_string(type.coach - extra) + "\r\n";
  }
  return text;
}

void WriteFleetFile(const std::filesystem::path& root, int aircraft) {
  const std::filesystem::path folder = FleetFolder(root, aircraft);
  std::filesystem::create_directories(folder);
  std::ofstream out(folder / "Configs.ini", std::ios::binary | std::ios::trunc);
  out << FleetIniText(aircraft);
  if (!out) throw std::runtime_error("cannot write " + (folder / "Configs.ini").string());
}

FleetFiles::FleetFiles(std::optional<std::filesystem::path> root) {
  if (root) {
    root_ = std::move(*root);
    return;
  }
  std::string pattern =
      (std::filesystem::temp_directory_path() / "balvestra-fleets-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder from " + pattern);
  }
  root_ = pattern;
  temporary_ = true;
}

FleetFiles::~FleetFiles() {
  if (!temporary_) return;
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path FleetFiles::Directory(int aircraft) const {
  const std::filesystem::path folder = FleetFolder(root_, aircraft);
  if (!std::filesystem::exists(folder / "Configs.ini")) WriteFleetFile(root_, aircraft);
  return folder;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  if (error || !in) return {};
  std::string content(static_cast<std::size_t>(size), '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<std::size_t>(in.gcount()));
  return content;
}

std::optional<std::filesystem::path> TakeFleetsArgument(int& argc, char** argv) {
  std::optional<std::filesystem::path> root;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kRootPrefix)) {
      root = std::filesystem::path(argument.substr(kRootPrefix.size()));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return root;
}

}  // namespace balvestra::bench
