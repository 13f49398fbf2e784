#include "session/console_prompts.h"

#include <QCoreApplication>
#include <cstdio>

namespace halvo {

void ConsolePrompts::PrintLine(const QString& text) const {
  std::fprintf(stderr, "%s: %s\n", program_.toLocal8Bit().constData(),
               text.trimmed().toLocal8Bit().constData());
  std::fflush(stderr);
}

void ConsolePrompts::Message(const QString& text, PromptIcon, const QString&) {
  ++messages_;
  if (filter_ && !filter_(text)) return;
  PrintLine(text);
}

bool ConsolePrompts::Question(const QString& text, PromptIcon, const QString&) {
  PrintLine(text + QCoreApplication::translate("ProcessorSession", " [answered No]"));
  return false;
}

QString ConsolePrompts::OpenFileName(const QString& caption, const QString&, const QString&) {
  PrintLine(caption + QCoreApplication::translate("ProcessorSession", " [cancelled]"));
  return {};
}

QString ConsolePrompts::SaveFileName(const QString& caption, const QString&, const QString&) {
  PrintLine(caption + QCoreApplication::translate("ProcessorSession", " [cancelled]"));
  return {};
}

}  // namespace halvo
