#include "editor/connection_log_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListView>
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

LinkLogModel::LinkLogModel(const LinkMonitor& monitor, QObject* parent)
    : QAbstractListModel(parent), monitor_(monitor) {}

int LinkLogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QString LinkLogModel::RowText(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
  if (frozen_) return frozenText_.value(row);
  const LinkEvent& e = monitor_.Log().At(rows_[static_cast<std::size_t>(row)]);
  return monitor_.Formatter()->Line(e, monitor_.LocalTimeMs(e));
}

QVariant LinkLogModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  if (role == kSequenceRole) {
    return QVariant::fromValue<quint64>(rows_[static_cast<std::size_t>(index.row())]);
  }
  if (role != Qt::DisplayRole) return {};
  return RowText(index.row());
}

void LinkLogRowPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  if (selected) painter->fillRect(option.rect, option.palette.highlight());
  const quint64 sequence = index.data(LinkLogModel::kSequenceRole).toULongLong();
  QStaticText* text = rows_.object(sequence);
  if (text == nullptr) {
    text = new QStaticText(index.data(Qt::DisplayRole).toString());
    text->setTextFormat(Qt::PlainText);
    text->prepare(QTransform(), option.font);
    rows_.insert(sequence, text);
  }
  painter->setFont(option.font);
  painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawStaticText(option.rect.topLeft() + QPoint(4, 1), *text);
}

QSize LinkLogRowPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // Wide enough for the longest lines (a block summary); the view scrolls sideways.
  return {option.fontMetrics.horizontalAdvance(QLatin1Char('0')) * 140 + 8,
          option.fontMetrics.height() + 2};
}

void LinkLogModel::Refresh() {
  if (frozen_) return;
  const LinkLog& log = monitor_.Log();
  std::size_t dropped = 0;
  while (dropped < rows_.size() && rows_[dropped] < log.FirstSequence()) ++dropped;
  if (dropped > 0) {
    beginRemoveRows({}, 0, static_cast<int>(dropped) - 1);
    rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(dropped));
    endRemoveRows();
  }
  std::vector<std::uint64_t> added;
  for (std::uint64_t s = std::max(seen_, log.FirstSequence()); s < log.NextSequence(); ++s) {
    if (!hideChatter_ || !IsLinkChatter(log.At(s))) added.push_back(s);
  }
  seen_ = log.NextSequence();
  if (added.empty()) return;
  const int first = static_cast<int>(rows_.size());
  beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
  rows_.insert(rows_.end(), added.begin(), added.end());
  endInsertRows();
}

void LinkLogModel::SetHideChatter(bool hide) {
  if (hideChatter_ == hide) return;
  hideChatter_ = hide;
  beginResetModel();
  rows_.clear();
  seen_ = 0;
  const bool frozen = frozen_;
  frozen_ = false;
  endResetModel();
  Refresh();
  SetFrozen(frozen);
}

void LinkLogModel::SetFrozen(bool frozen) {
  if (frozen_ == frozen) return;
  frozenText_.clear();
  if (frozen) {
    frozenText_.reserve(static_cast<qsizetype>(rows_.size()));
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) frozenText_ << RowText(row);
  }
  frozen_ = frozen;
  if (!frozen) Refresh();
}

ConnectionLogWindow::ConnectionLogWindow(LinkMonitor& monitor, Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window), monitor_(monitor), prompts_(prompts), model_(monitor) {
  setObjectName(QStringLiteral("frmConnectionLog"));
  setWindowTitle(kTitle);
  auto* layout = new QVBoxLayout(this);
  auto* tools = new QHBoxLayout;
  pauseButton_ = new QPushButton(QStringLiteral("Pause"), this);
  clearButton_ = new QPushButton(QStringLiteral("Clear"), this);
  copyButton_ = new QPushButton(QStringLiteral("Copy"), this);
  saveButton_ = new QPushButton(QStringLiteral("Save…"), this);
  filterBox_ = new QCheckBox(QStringLiteral("Hide sync bytes and identification"), this);
  for (QPushButton* b : {pauseButton_, clearButton_, copyButton_, saveButton_}) {
    b->setAutoDefault(false);
    tools->addWidget(b);
  }
  tools->addSpacing(12);
  tools->addWidget(filterBox_);
  tools->addStretch(1);
  layout->addLayout(tools);

  view_ = new QListView(this);
  view_->setModel(&model_);
  view_->setItemDelegate(&rowPainter_);
  // Rows of one height: the view places them without asking for their text.
  view_->setUniformItemSizes(true);
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
  UpdateView();
}

void ConnectionLogWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  UpdateView();
  view_->scrollToBottom();
  viewTimer_.start();
}

void ConnectionLogWindow::hideEvent(QHideEvent* event) {
  // Nothing is looked at for a window nobody sees.
  viewTimer_.stop();
  QWidget::hideEvent(event);
}

void ConnectionLogWindow::UpdateView() {
  if (paused_) return;
  QScrollBar* bar = view_->verticalScrollBar();
  const bool following = bar->value() == bar->maximum();
  const int before = model_.rowCount();
  model_.Refresh();
  if (following && model_.rowCount() != before) view_->scrollToBottom();
}

void ConnectionLogWindow::SetPaused(bool paused) {
  paused_ = paused;
  pauseButton_->setText(paused ? QStringLiteral("Resume") : QStringLiteral("Pause"));
  model_.SetFrozen(paused);
  UpdateView();
}

void ConnectionLogWindow::SetHideChatter(bool hide) {
  if (filterBox_->isChecked() != hide) filterBox_->setChecked(hide);
  if (hideChatter_ == hide) return;
  hideChatter_ = hide;
  model_.SetHideChatter(hide);
}

void ConnectionLogWindow::ClearLog() {
  monitor_.Log().Clear();
  model_.SetFrozen(false);
  model_.Refresh();
  model_.SetFrozen(paused_);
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

QString ConnectionLogWindow::ShownText() const {
  QStringList lines;
  for (int row = 0; row < model_.rowCount(); ++row) lines << model_.RowText(row);
  return lines.join(u'\n');
}

}  // namespace halvo
