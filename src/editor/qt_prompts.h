#pragma once

// The Prompts of the running program: message boxes and file dialogs of the platform, owned by
// the main window. The texts are passed through unchanged.

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "link/prompts.h"

namespace halvo {

class QtPrompts : public Prompts {
 public:
  // Box and dialog titles when the caller gives none: the main window's caption, as the
  // platform's own boxes show it.
  explicit QtPrompts(QWidget* owner = nullptr) : owner_(owner) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void Message(const QString& text, PromptIcon icon, const QString& title) override;
  // A window-modal box that shows and returns without a loop of its own; it deletes itself
  // when closed. A text that is already showing is not shown again.
  void Notice(const QString& text, PromptIcon icon, const QString& title) override;
  // The notices still open, oldest first.
  QList<QMessageBox*> OpenNotices() const;
  bool Question(const QString& text, PromptIcon icon, const QString& title) override;
  int ChooseAnswer(const QString& text, const QStringList& answers, PromptIcon icon,
                   const QString& title) override;
  QString OpenFileName(const QString& caption, const QString& folder,
                       const QString& filter) override;
  QString SaveFileName(const QString& caption, const QString& folder,
                       const QString& filter) override;
  bool ConfirmReport(const PromptReport& report) override;
  int Choose(const QString& text, const QStringList& options, const QString& title) override;

 private:
  QString TitleOr(const QString& title) const;
  QPointer<QWidget> owner_;
  QList<QPointer<QMessageBox>> notices_;
};

}  // namespace halvo
