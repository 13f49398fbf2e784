#pragma once

// The dialog of Prompts::ConfirmReport: a summary sentence, a read-only table, notes, and a
// button that answers Yes (captioned by the report) beside Cancel.

#include <QDialog>

#include "link/prompts.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace halvo {

class ReportDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ReportDialog(const PromptReport& report, QWidget* parent = nullptr);

  QLabel* Summary() const { return summary_; }
  QTableWidget* Table() const { return table_; }
  QPlainTextEdit* Notes() const { return notes_; }
  QPushButton* AcceptButton() const { return accept_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  QLabel* summary_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace halvo
