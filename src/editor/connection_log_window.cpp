#include "editor/connection_log_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/ui_fonts.h"
#include "link/link_monitor.h"
#include "link/link_text.h"
#include "link/prompts.h"

namespace halvo {

ConnectionLogWindow::ConnectionLogWindow(LinkMonitor& monitor, Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window), monitor_(monitor), prompts_(prompts) {
  setObjectName(QStringLiteral("frmConnectionLog"));
  setWindowTitle(kTitle);
  auto* layout = new QVBoxLayout(this);
  auto* tools = new QHBoxLayout;
  pauseButton_ = new QPushButton(QStringLiteral("Pause"), this);
  clearButton_ = new QPushButton(QStringLiteral("Clear"), this);
  copyButton_ = new QPushButton(QStringLiteral("Copy"), this);
  saveButton_ = new QPushButton(QStringLiteral("Save…"), this);
  filterBox_ = new QCheckBox(QStringLiteral("Hide sync bytes and identification"), this);
  countLabel_ = new QLabel(this);
  for (QPushButton* b : {pauseButton_, clearButton_, copyButton_, saveButton_}) {
    b->setAutoDefault(false);
    tools->addWidget(b);
  }
  tools->addSpacing(12);
  tools->addWidget(filterBox_);
  tools->addStretch(1);
  tools->addWidget(countLabel_);
  layout->addLayout(tools);

  view_ = new QPlainTextEdit(this);
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setMaximumBlockCount(LinkMonitor::kLogCapacity);
  QFont mono(QString::fromLatin1(kUiMonoFontFamily));
  mono.setPixelSize(11);
  view_->setFont(mono);
  layout->addWidget(view_, 1);
  resize(900, 420);

  connect(pauseButton_, &QPushButton::clicked, this, [this] { SetPaused(!paused_); });
  connect(clearButton_, &QPushButton::clicked, this, &ConnectionLogWindow::ClearLog);
  connect(copyButton_, &QPushButton::clicked, this, &ConnectionLogWindow::CopyLog);
  connect(saveButton_, &QPushButton::clicked, this, &ConnectionLogWindow::SaveLog);
  connect(filterBox_, &QCheckBox::toggled, this, &ConnectionLogWindow::SetHideChatter);
  viewTimer_.setInterval(kViewUpdateMs);
  connect(&viewTimer_, &QTimer::timeout, this, &ConnectionLogWindow::UpdateView);
  Rebuild();
}

void ConnectionLogWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  UpdateView();
  viewTimer_.start();
}

void ConnectionLogWindow::hideEvent(QHideEvent* event) {
  // Nothing is formatted for a window nobody sees.
  viewTimer_.stop();
  QWidget::hideEvent(event);
}

void ConnectionLogWindow::UpdateView() {
  if (!paused_) AppendNew();
}

void ConnectionLogWindow::AppendNew() {
  const LinkLog& log = monitor_.Log();
  const std::uint64_t from = std::max(shownUpTo_, log.FirstSequence());
  const std::uint64_t to = log.NextSequence();
  shownUpTo_ = to;
  if (from >= to) return;
  const LinkTextFormatter& formatter = *monitor_.Formatter();
  QString chunk;
  for (std::uint64_t s = from; s < to; ++s) {
    const LinkEvent& e = log.At(s);
    if (hideChatter_ && IsLinkChatter(e)) continue;
    if (!chunk.isEmpty()) chunk += u'\n';
    chunk += formatter.Line(e, monitor_.WallTimeMs(e));
  }
  if (chunk.isEmpty()) return;
  QScrollBar* bar = view_->verticalScrollBar();
  const bool following = bar->value() == bar->maximum();
  view_->appendPlainText(chunk);
  if (following) bar->setValue(bar->maximum());
  ShowCount();
}

void ConnectionLogWindow::Rebuild() {
  view_->clear();
  shownUpTo_ = 0;
  AppendNew();
  ShowCount();
}

void ConnectionLogWindow::ShowCount() {
  QString text = QStringLiteral("%1 lines")
                     .arg(view_->document()->isEmpty() ? 0 : view_->document()->blockCount());
  if (paused_) text += QStringLiteral(" · paused");
  countLabel_->setText(text);
}

void ConnectionLogWindow::SetPaused(bool paused) {
  paused_ = paused;
  pauseButton_->setText(paused ? QStringLiteral("Resume") : QStringLiteral("Pause"));
  if (!paused_) AppendNew();
  ShowCount();
}

void ConnectionLogWindow::SetHideChatter(bool hide) {
  if (filterBox_->isChecked() != hide) filterBox_->setChecked(hide);
  if (hideChatter_ == hide) return;
  hideChatter_ = hide;
  Rebuild();
}

void ConnectionLogWindow::ClearLog() {
  monitor_.Log().Clear();
  view_->clear();
  shownUpTo_ = monitor_.Log().NextSequence();
  ShowCount();
}

void ConnectionLogWindow::CopyLog() {
  QGuiApplication::clipboard()->setText(LinkLogText(monitor_, hideChatter_));
}

void ConnectionLogWindow::SaveLog() {
  const QString path = prompts_.SaveFileName(QStringLiteral("Save connection log"), QString(),
                                             QStringLiteral("Text files (*.txt);;All files (*)"));
  if (path.isEmpty()) return;
  QString error;
  if (!SaveLinkLog(monitor_, path, hideChatter_, &error)) {
    prompts_.Message(
        QStringLiteral("The connection log could not be saved to %1: %2").arg(path, error),
        PromptIcon::Warning);
  }
}

QString ConnectionLogWindow::ShownText() const { return view_->toPlainText(); }

}  // namespace halvo
