#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "link/prompts.h"

namespace halvo::test {

// Records every text shown and answers questions and file dialogs from queues. A question with
// no queued answer is answered No; a file dialog with no queued name is cancelled.
class ScriptedPrompts : public Prompts {
 public:
  struct Shown {
    QString text;
    PromptIcon icon;
    QString title;
    bool question;
    bool notice = false;  // shown without waiting for the user
  };

  void Message(const QString& text, PromptIcon icon, const QString& title) override {
    shown.push_back({text, icon, title, false});
  }
  void Notice(const QString& text, PromptIcon icon, const QString& title) override {
    shown.push_back({text, icon, title, false, true});
  }
  bool Question(const QString& text, PromptIcon icon, const QString& title) override {
    shown.push_back({text, icon, title, true});
    if (whileAsking) whileAsking();
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // Answered from choices (a queued -1, or none queued: no answer).
  int ChooseAnswer(const QString& text, const QStringList& answers, PromptIcon icon,
                   const QString& title) override {
    shown.push_back({text, icon, title, true});
    choiceAnswers.push_back(answers);
    if (choices.empty()) return -1;
    const int choice = choices.front();
    choices.pop_front();
    if (onChoose) onChoose(choice);
    return choice;
  }
  // Records the text with the options, one per line, after it.
  int Choose(const QString& text, const QStringList& options, const QString& title) override {
    shown.push_back({text + QStringLiteral("\n") + options.join(QLatin1Char('\n')),
                     PromptIcon::Question, title, true});
    if (choices.empty()) return -1;
    const int choice = choices.front();
    choices.pop_front();
    return choice;
  }
  QString OpenFileName(const QString& caption, const QString& folder,
                       const QString& filter) override {
    return NextFile(caption, folder, filter);
  }
  QString SaveFileName(const QString& caption, const QString& folder,
                       const QString& filter) override {
    return NextFile(caption, folder, filter);
  }

  QStringList Texts() const {
    QStringList texts;
    for (const auto& s : shown) texts << s.text;
    return texts;
  }

  std::vector<Shown> shown;
  std::deque<bool> answers;
  // Chosen indexes, for Choose and ChooseAnswer; none queued cancels the choice.
  std::deque<int> choices;
  // The answers each ChooseAnswer offered.
  std::vector<QStringList> choiceAnswers;
  std::function<void(int)> onChoose;
  // Runs while a question is open, before it is answered: what happens meanwhile (the link
  // comes online, a full read switches the scene).
  std::function<void()> whileAsking;
  std::deque<QString> fileNames;
  struct FileDialog {
    QString caption, folder, filter;
  };
  std::vector<FileDialog> fileDialogs;

 private:
  QString NextFile(const QString& caption, const QString& folder, const QString& filter) {
    fileDialogs.push_back({caption, folder, filter});
    if (fileNames.empty()) return {};
    QString name = fileNames.front();
    fileNames.pop_front();
    return name;
  }
};

}  // namespace halvo::test
