#pragma once

namespace balvestra::cli {

// The exit status of balvestra-cli.
inline constexpr int kExitDone = 0;
// The load could not be built: every class was full, or the configuration is broken.
inline constexpr int kExitLoadFailed = 1;
// Unknown option, bad value, unknown aircraft or profile.
inline constexpr int kExitUsage = 2;
// --strict: the load was printed, but it has warnings.
inline constexpr int kExitWarned = 3;

}  // namespace balvestra::cli
