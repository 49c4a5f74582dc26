#include "cli/StreamMessageBox.h"

#include "cli/TextLines.h"

namespace balvestra::cli {

MessageAnswer StreamMessageBox::Show(const std::string& text, const std::string& /*title*/,
                                     MessageButtons buttons, MessageIcon /*icon*/) {
  ++timesShown_;
  stream_ << WithLineFeeds(text) << '\n';
  stream_.flush();
  return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

}  // namespace balvestra::cli
