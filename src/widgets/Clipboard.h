// The clipboard's text. Headless it is a text of its own, empty at start; the Qt bridge
// connects it to the system clipboard.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace kf {

class TClipboard {
 public:
  // Set by the window system to read and write the real clipboard.
  std::function<std::string()> OnRead;
  std::function<void(const std::string&)> OnWrite;

  [[nodiscard]] std::string AsText() const { return OnRead ? OnRead() : text_; }
  void SetAsText(std::string text) {
    if (OnWrite) {
      OnWrite(text);
    } else {
      text_ = std::move(text);
    }
  }

 private:
  std::string text_;
};

}  // namespace kf
