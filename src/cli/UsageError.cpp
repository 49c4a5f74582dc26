#include "cli/UsageError.h"

namespace balvestra::cli {

void WriteUsageError(std::ostream& err, std::string_view reason) {
  err << kProgramName << ": " << reason << '\n' << "Run with --help for more information.\n";
}

}  // namespace balvestra::cli
