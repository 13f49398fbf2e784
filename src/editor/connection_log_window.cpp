#include "editor/connection_log_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/ui_fonts.h"
#include "link/link_monitor.h"
#include "link/link_text.h"
#include "link/prompts.h"

namespace halvo {

const LinkEvent* LinkLogRows::Event(std::uint64_t sequence) const {
  if (frozen_) {
    if (sequence < frozenFirst_ || sequence - frozenFirst_ >= frozenEvents_.size()) return nullptr;
    return &frozenEvents_[static_cast<std::size_t>(sequence - frozenFirst_)];
  }
  const LinkLog& log = monitor_.Log();
  if (sequence < log.FirstSequence() || sequence >= log.NextSequence()) return nullptr;
  return &log.At(sequence);
}

QString LinkLogRows::Text(int row) const {
  if (row < 0 || row >= Count()) return {};
  const LinkEvent* e = Event(Sequence(row));
  if (e == nullptr) return {};
  return monitor_.Formatter()->Line(*e, monitor_.LocalTimeMs(*e));
}

bool LinkLogRows::Refresh() {
  if (frozen_) return false;
  const LinkLog& log = monitor_.Log();
  const std::size_t before = rows_.size();
  while (!rows_.empty() && rows_.front() < log.FirstSequence()) rows_.pop_front();
  bool changed = rows_.size() != before;
  for (std::uint64_t s = std::max(seen_, log.FirstSequence()); s < log.NextSequence(); ++s) {
    if (hideChatter_ && IsLinkChatter(log.At(s))) continue;
    rows_.push_back(s);
    changed = true;
  }
  seen_ = log.NextSequence();
  return changed;
}

void LinkLogRows::Rebuild() {
  rows_.clear();
  if (!frozen_) {
    seen_ = 0;
    Refresh();
    return;
  }
  for (std::size_t i = 0; i < frozenEvents_.size(); ++i) {
    if (hideChatter_ && IsLinkChatter(frozenEvents_[i])) continue;
    rows_.push_back(frozenFirst_ + i);
  }
}

void LinkLogRows::SetHideChatter(bool hide) {
  if (hideChatter_ == hide) return;
  hideChatter_ = hide;
  Rebuild();
}

void LinkLogRows::SetFrozen(bool frozen) {
  if (frozen_ == frozen) return;
  if (frozen) {
    // The rows must be the kept events before they are copied; the oldest may have gone.
    Refresh();
    const LinkLog& log = monitor_.Log();
    frozenFirst_ = log.FirstSequence();
    frozenEvents_.reserve(static_cast<std::size_t>(log.Size()));
    for (std::uint64_t s = frozenFirst_; s < log.NextSequence(); ++s) {
      frozenEvents_.push_back(log.At(s));
    }
    frozen_ = true;
  } else {
    frozen_ = false;
    std::vector<LinkEvent>().swap(frozenEvents_);
    Refresh();
  }
}

LinkLogView::LinkLogView(const LinkLogRows& rows, QWidget* parent)
    : QAbstractScrollArea(parent), rows_(rows) {
  QFont mono(QString::fromLatin1(kUiMonoFontFamily));
  mono.setPixelSize(11);
  setFont(mono);
  viewport()->setFont(mono);
  rowHeight_ = fontMetrics().height() + 2;
  charWidth_ = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  viewport()->setAutoFillBackground(true);
  viewport()->setBackgroundRole(QPalette::Base);
  UpdateRanges();
}

void LinkLogView::UpdateRanges() {
  const int visible = std::max(1, viewport()->height() / rowHeight_);
  QScrollBar* v = verticalScrollBar();
  v->setPageStep(visible);
  v->setRange(0, std::max(0, rows_.Count() - visible));
  QScrollBar* h = horizontalScrollBar();
  h->setPageStep(viewport()->width());
  h->setSingleStep(charWidth_ * 4);
  h->setRange(0, std::max(0, kRowChars * charWidth_ + 8 - viewport()->width()));
}

void LinkLogView::RowsChanged() {
  QScrollBar* v = verticalScrollBar();
  const bool following = v->value() == v->maximum();
  UpdateRanges();
  if (following) v->setValue(v->maximum());
  viewport()->update();
}

void LinkLogView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  RowsChanged();
}

void LinkLogView::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.setPen(palette().color(QPalette::Text));
  const int first = FirstVisibleRow();
  const int last = std::min(rows_.Count(), first + viewport()->height() / rowHeight_ + 1);
  const int x = 4 - horizontalScrollBar()->value();
  const int ascent = fontMetrics().ascent();
  for (int row = first; row < last; ++row) {
    p.drawText(x, (row - first) * rowHeight_ + 1 + ascent, rows_.Text(row));
  }
}

ConnectionLogWindow::ConnectionLogWindow(LinkMonitor& monitor, Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window), monitor_(monitor), prompts_(prompts), rows_(monitor) {
  setObjectName(QStringLiteral("frmConnectionLog"));
  auto* layout = new QVBoxLayout(this);
  auto* tools = new QHBoxLayout;
  pauseButton_ = new QPushButton(this);
  clearButton_ = new QPushButton(this);
  copyButton_ = new QPushButton(this);
  saveButton_ = new QPushButton(this);
  filterBox_ = new QCheckBox(this);
  RetranslateUi();
  for (QPushButton* b : {pauseButton_, clearButton_, copyButton_, saveButton_}) {
    b->setAutoDefault(false);
    tools->addWidget(b);
  }
  tools->addSpacing(12);
  tools->addWidget(filterBox_);
  tools->addStretch(1);
  layout->addLayout(tools);

  view_ = new LinkLogView(rows_, this);
  layout->addWidget(view_, 1);
  resize(900, 420);

  connect(pauseButton_, &QPushButton::clicked, this, [this] { SetPaused(!paused_); });
  connect(clearButton_, &QPushButton::clicked, this, &ConnectionLogWindow::ClearLog);
  connect(copyButton_, &QPushButton::clicked, this, &ConnectionLogWindow::CopyLog);
  connect(saveButton_, &QPushButton::clicked, this, &ConnectionLogWindow::SaveLog);
  connect(filterBox_, &QCheckBox::toggled, this, &ConnectionLogWindow::SetHideChatter);
  viewTimer_.setInterval(kViewUpdateMs);
  connect(&viewTimer_, &QTimer::timeout, this, &ConnectionLogWindow::UpdateView);
  UpdateView();
}

void ConnectionLogWindow::RetranslateUi() {
  setWindowTitle(tr(qUtf8Printable(kTitle)));
  pauseButton_->setText(paused_ ? tr("Resume") : tr("Pause"));
  clearButton_->setText(tr("Clear"));
  copyButton_->setText(tr("Copy"));
  saveButton_->setText(tr("Save…"));
  filterBox_->setText(tr("Hide sync bytes and identification"));
}

void ConnectionLogWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    RetranslateUi();
    // The rows are worded as they are painted.
    if (view_ != nullptr) view_->RowsChanged();
  }
  QWidget::changeEvent(event);
}

void ConnectionLogWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  UpdateView();
  view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
  viewTimer_.start();
}

void ConnectionLogWindow::hideEvent(QHideEvent* event) {
  // Nothing is looked at for a window nobody sees.
  viewTimer_.stop();
  QWidget::hideEvent(event);
}

void ConnectionLogWindow::UpdateView() {
  if (!paused_ && rows_.Refresh()) view_->RowsChanged();
}

void ConnectionLogWindow::SetPaused(bool paused) {
  paused_ = paused;
  pauseButton_->setText(paused ? tr("Resume") : tr("Pause"));
  rows_.SetFrozen(paused);
  view_->RowsChanged();
  UpdateView();
}

void ConnectionLogWindow::SetHideChatter(bool hide) {
  if (filterBox_->isChecked() != hide) filterBox_->setChecked(hide);
  if (hideChatter_ == hide) return;
  hideChatter_ = hide;
  rows_.SetHideChatter(hide);
  view_->RowsChanged();
}

void ConnectionLogWindow::ClearLog() {
  monitor_.Log().Clear();
  rows_.SetFrozen(false);
  rows_.Refresh();
  rows_.SetFrozen(paused_);
  view_->RowsChanged();
}

void ConnectionLogWindow::CopyLog() {
  QGuiApplication::clipboard()->setText(LinkLogText(monitor_, hideChatter_));
}

void ConnectionLogWindow::SaveLog() {
  const QString path = prompts_.SaveFileName(tr("Save connection log"), QString(),
                                             tr("Text files (*.txt);;All files (*)"));
  if (path.isEmpty()) return;
  QString error;
  if (!SaveLinkLog(monitor_, path, hideChatter_, &error)) {
    prompts_.Message(tr("The connection log could not be saved to %1: %2").arg(path, error),
                     PromptIcon::Warning);
  }
}

QString ConnectionLogWindow::ShownText() const {
  QStringList lines;
  for (int row = 0; row < rows_.Count(); ++row) lines << rows_.Text(row);
  return lines.join(u'\n');
}

}  // namespace halvo
