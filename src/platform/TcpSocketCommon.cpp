#include "platform/TcpSocket.h"

namespace balvestra::platform {

std::string_view TcpProblemText(TcpProblem problem) {
  switch (problem) {
    case TcpProblem::BadAddress:
      return "the address cannot be resolved";
    case TcpProblem::Refused:
      return "connection refused";
    case TcpProblem::TimedOut:
      return "no answer in time";
    case TcpProblem::Closed:
      return "the connection was closed";
    case TcpProblem::Failed:
      break;
  }
  return "the connection failed";
}

TcpError TcpErrorOf(TcpProblem problem) { return {problem, std::string(TcpProblemText(problem))}; }

}  // namespace balvestra::platform
