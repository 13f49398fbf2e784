#include "editor/report_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace halvo {

ReportDialog::ReportDialog(const PromptReport& report, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ReportDialog"));
  setWindowTitle(report.title);
  auto* layout = new QVBoxLayout(this);

  summary_ = new QLabel(report.summary, this);
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(summary_);

  table_ = new QTableWidget(static_cast<int>(report.rows.size()),
                            static_cast<int>(report.columns.size()), this);
  table_->setHorizontalHeaderLabels(report.columns);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setAlternatingRowColors(true);
  table_->setWordWrap(false);
  for (int r = 0; r < table_->rowCount(); ++r) {
    const QStringList& row = report.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < table_->columnCount() && c < row.size(); ++c) {
      auto* item = new QTableWidgetItem(row[c]);
      item->setToolTip(row[c]);
      table_->setItem(r, c, item);
    }
  }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(table_, 1);

  notes_ = new QPlainTextEdit(report.notes.join(QLatin1Char('\n')), this);
  notes_->setReadOnly(true);
  notes_->setMaximumHeight(fontMetrics().lineSpacing() * 7);
  notes_->setVisible(!report.notes.isEmpty());
  layout->addWidget(notes_);

  auto* buttons = new QDialogButtonBox(this);
  accept_ = buttons->addButton(report.acceptText.isEmpty() ? tr("Yes") : report.acceptText,
                               QDialogButtonBox::AcceptRole);
  cancel_ = buttons->addButton(QDialogButtonBox::Cancel);
  accept_->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Wide enough for the table without a horizontal scroll bar where the screen allows.
  int width = table_->verticalHeader()->width() + 2 * table_->frameWidth() + 40;
  for (int c = 0; c < table_->columnCount(); ++c) width += table_->columnWidth(c);
  resize(std::clamp(width, 640, 1200), 460);
}

}  // namespace halvo
