#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace halvo {

enum class PromptIcon { None, Information, Warning, Error, Question };

// A question asked over a report the user should read first: one summary sentence, a table
// and notes (the filter import's mapping, for one).
struct PromptReport {
  QString title;
  QString summary;
  QStringList columns;
  std::vector<QStringList> rows;
  QStringList notes;
  QString acceptText;  // caption of the button that answers Yes

  // The whole report as plain text, one row per line, cells separated by two spaces.
  QString PlainText() const {
    QString text = summary + QStringLiteral("\n\n") + columns.join(QStringLiteral("  "));
    for (const QStringList& row : rows) text += QLatin1Char('\n') + row.join(QStringLiteral("  "));
    if (!notes.isEmpty()) text += QStringLiteral("\n\n") + notes.join(QLatin1Char('\n'));
    return text;
  }
};

// Every message box, question and file dialog of the program goes through this interface, so
// that each path can be driven and checked in tests. The texts are the program's own and are
// passed through unchanged (trailing spaces included).
class Prompts {
 public:
  virtual ~Prompts() = default;

  // A message box with an OK button; returns when the user has closed it.
  virtual void Message(const QString& text, PromptIcon icon = PromptIcon::Warning,
                       const QString& title = {}) = 0;
  // A message that does not wait for the user: it returns at once, the message stays until
  // closed. For what a timer handler or a request's wait has to say, where a modal loop would
  // stall the link. While a notice with the same text is still open, no second one is shown.
  // Implementations whose Message returns at once may keep this default.
  virtual void Notice(const QString& text, PromptIcon icon = PromptIcon::Warning,
                      const QString& title = {}) {
    Message(text, icon, title);
  }
  // A Yes/No question; true for Yes.
  virtual bool Question(const QString& text, PromptIcon icon = PromptIcon::Question,
                        const QString& title = {}) = 0;
  // A question with answers of its own (the buttons' captions, in order) that has to be
  // answered: closing the box is no answer. Returns the index of the answer chosen; -1 where
  // nobody can answer (the default, for prompts without dialogs).
  virtual int ChooseAnswer(const QString& text, const QStringList& answers,
                           PromptIcon icon = PromptIcon::Question, const QString& title = {}) {
    (void)text;
    (void)answers;
    (void)icon;
    (void)title;
    return -1;
  }
  // File dialogs; an empty result means the user cancelled.
  virtual QString OpenFileName(const QString& caption, const QString& folder,
                               const QString& filter) = 0;
  virtual QString SaveFileName(const QString& caption, const QString& folder,
                               const QString& filter) = 0;
  // A Yes/No question over a report; true for Yes. Without a dialog of its own, an
  // implementation asks the plain-text report as a Question.
  virtual bool ConfirmReport(const PromptReport& report) {
    return Question(report.PlainText(), PromptIcon::Question, report.title);
  }
  // A choice among options (one button each, and Cancel): the index chosen, -1 when
  // cancelled. An implementation that cannot offer the choice takes the first option.
  virtual int Choose(const QString& text, const QStringList& options, const QString& title = {}) {
    (void)text;
    (void)title;
    return options.isEmpty() ? -1 : 0;
  }
};

// Shows nothing, declines every question and cancels every dialog: for a caller that tells the
// outcome itself (the one-shot device search) or has nobody to ask (benchmarks).
class SilentPrompts : public Prompts {
 public:
  void Message(const QString&, PromptIcon, const QString&) override {}
  bool Question(const QString&, PromptIcon, const QString&) override { return false; }
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

}  // namespace halvo
