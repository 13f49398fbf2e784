#pragma once

// Prompts for programs without a window (halvo-ctl, the editor's unattended options): every
// message goes to stderr as one line "<program>: <text>", questions are answered No and file
// dialogs cancelled, so nothing waits for a person. Messages are counted, so a caller can tell
// whether a sequence had something to say (a refusal, a time-out) without parsing texts.

#include <QString>
#include <functional>

#include "link/prompts.h"

namespace halvo {

class ConsolePrompts : public Prompts {
 public:
  explicit ConsolePrompts(QString program) : program_(std::move(program)) {}

  void Message(const QString& text, PromptIcon icon = PromptIcon::Warning,
               const QString& title = {}) override;
  bool Question(const QString& text, PromptIcon icon = PromptIcon::Question,
                const QString& title = {}) override;
  QString OpenFileName(const QString& caption, const QString& folder,
                       const QString& filter) override;
  QString SaveFileName(const QString& caption, const QString& folder,
                       const QString& filter) override;

  // Writes one line to stderr with the program's name, as every message does.
  void PrintLine(const QString& text) const;
  // Messages shown so far.
  int MessageCount() const { return messages_; }
  // Called with each message's text before it is printed; return false to keep it off stderr
  // (halvo-ctl monitor prints its own event lines instead).
  void SetFilter(std::function<bool(const QString&)> filter) { filter_ = std::move(filter); }

 private:
  QString program_;
  int messages_ = 0;
  std::function<bool(const QString&)> filter_;
};

}  // namespace halvo
