#include "platform/FileSystem.h"

namespace balvestra {

FileStatus StatusOf(std::optional<FileProblem> problem) {
  if (!problem) return FileStatus::kOk;
  switch (*problem) {
    case FileProblem::Missing:
    case FileProblem::BrokenLink:
      return FileStatus::kNotFound;
    case FileProblem::Folder:
    case FileProblem::NotRegular:
      return FileStatus::kNotRegular;
    case FileProblem::TooLarge:
      return FileStatus::kTooLarge;
    case FileProblem::NotPermitted:
    case FileProblem::LinkLoop:
    case FileProblem::ReadFailed:
      break;
  }
  return FileStatus::kFailed;
}

std::string ProblemText(FileProblem problem) {
  switch (problem) {
    case FileProblem::Missing:
    case FileProblem::BrokenLink:
      return "no such file or folder";
    case FileProblem::Folder:
    case FileProblem::NotRegular:
      return "it is not a regular file";
    case FileProblem::TooLarge:
      return "it is too large";
    case FileProblem::NotPermitted:
      return "permission denied";
    case FileProblem::LinkLoop:
      return "its links lead in a circle";
    case FileProblem::ReadFailed:
      break;
  }
  return "the system could not read it";
}

}  // namespace balvestra
