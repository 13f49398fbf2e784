#include "editor/qt_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "editor/report_dialog.h"

namespace halvo {

namespace {

QMessageBox::Icon BoxIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::None:
      return QMessageBox::NoIcon;
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Warning:
      return QMessageBox::Warning;
    case PromptIcon::Error:
      return QMessageBox::Critical;
    case PromptIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QString QtPrompts::TitleOr(const QString& title) const {
  if (!title.isEmpty()) return title;
  if (owner_ != nullptr) return owner_->window()->windowTitle();
  return QApplication::applicationName();
}

void QtPrompts::Message(const QString& text, PromptIcon icon, const QString& title) {
  QMessageBox box(BoxIcon(icon), TitleOr(title), text, QMessageBox::Ok, owner_);
  box.exec();
}

void QtPrompts::Notice(const QString& text, PromptIcon icon, const QString& title) {
  // A link that is lost again while its warning is open must not stack a second box on it.
  for (QMessageBox* open : OpenNotices()) {
    if (open->text() == text) return;
  }
  notices_.removeIf([](const QPointer<QMessageBox>& box) { return box.isNull(); });
  auto* box = new QMessageBox(BoxIcon(icon), TitleOr(title), text, QMessageBox::Ok, owner_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  notices_.append(box);
  // open(), not exec(): window-modal without a nested event loop, so the caller's timer handler
  // or request wait goes on at once.
  box->open();
}

QList<QMessageBox*> QtPrompts::OpenNotices() const {
  QList<QMessageBox*> open;
  for (const QPointer<QMessageBox>& box : notices_) {
    if (!box.isNull() && box->isVisible()) open.append(box.data());
  }
  return open;
}

bool QtPrompts::Question(const QString& text, PromptIcon icon, const QString& title) {
  QMessageBox box(BoxIcon(icon), TitleOr(title), text, QMessageBox::Yes | QMessageBox::No, owner_);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

int QtPrompts::ChooseAnswer(const QString& text, const QStringList& answers, PromptIcon icon,
                            const QString& title) {
  QMessageBox box(BoxIcon(icon), TitleOr(title), text, QMessageBox::NoButton, owner_);
  QList<QAbstractButton*> buttons;
  for (const QString& answer : answers) {
    QAbstractButton* button = box.addButton(answer, QMessageBox::ActionRole);
    buttons.append(button);
  }
  // No escape button: Esc and the close button do nothing, as none of the answers is the
  // harmless one to assume.
  box.exec();
  return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

bool QtPrompts::ConfirmReport(const PromptReport& report) {
  PromptReport titled = report;
  titled.title = TitleOr(report.title);
  ReportDialog dialog(titled, owner_);
  return dialog.exec() == QDialog::Accepted;
}

int QtPrompts::Choose(const QString& text, const QStringList& options, const QString& title) {
  QMessageBox box(QMessageBox::Question, TitleOr(title), text, QMessageBox::Cancel, owner_);
  QList<QPushButton*> buttons;
  for (const QString& option : options) {
    buttons << box.addButton(option, QMessageBox::AcceptRole);
  }
  if (!buttons.isEmpty()) box.setDefaultButton(buttons.front());
  box.exec();
  for (int i = 0; i < buttons.size(); ++i) {
    if (box.clickedButton() == buttons[i]) return i;
  }
  return -1;
}

QString QtPrompts::OpenFileName(const QString& caption, const QString& folder,
                                const QString& filter) {
  return QFileDialog::getOpenFileName(owner_, caption, folder, filter);
}

QString QtPrompts::SaveFileName(const QString& caption, const QString& folder,
                                const QString& filter) {
  // The dialog asks before overwriting an existing file.
  return QFileDialog::getSaveFileName(owner_, caption, folder, filter);
}

}  // namespace halvo
