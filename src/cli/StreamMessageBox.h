#pragma once

#include <ostream>

#include "core/Toolkit.h"

namespace balvestra::cli {

// A message box for a program without windows: each message text goes to the
// stream on a line of its own (CR LF line breaks become LF) and is answered
// with the default button at once.
class StreamMessageBox final : public IMessageBox {
 public:
  explicit StreamMessageBox(std::ostream& stream) : stream_(stream) {}

  MessageAnswer Show(const std::string& text, const std::string& title,
                     MessageButtons buttons = MessageButtons::Ok,
                     MessageIcon icon = MessageIcon::None) override;

  int TimesShown() const { return timesShown_; }

 private:
  std::ostream& stream_;
  int timesShown_ = 0;
};

}  // namespace balvestra::cli
