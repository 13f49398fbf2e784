#pragma once

// Prompts that show nothing and decline every question: a benchmark measures the link, not a
// user.

#include "link/prompts.h"

namespace halvo::bench {

class NoPrompts : public Prompts {
 public:
  void Message(const QString&, PromptIcon, const QString&) override {}
  bool Question(const QString&, PromptIcon, const QString&) override { return false; }
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

}  // namespace halvo::bench
