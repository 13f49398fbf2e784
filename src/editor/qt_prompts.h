#pragma once

// The Prompts of the running program: message boxes and file dialogs of the platform, owned by
// the main window. The texts are passed through unchanged.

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
  // A box that is not modal: it shows and returns; it deletes itself when closed.
  void Notice(const QString& text, PromptIcon icon, const QString& title) override;
  bool Question(const QString& text, PromptIcon icon, const QString& title) override;
  QString OpenFileName(const QString& caption, const QString& folder,
                       const QString& filter) override;
  QString SaveFileName(const QString& caption, const QString& folder,
                       const QString& filter) override;
  bool ConfirmReport(const PromptReport& report) override;

 private:
  QString TitleOr(const QString& title) const;
  QPointer<QWidget> owner_;
};

}  // namespace halvo
